/*
 * Looks up a field by name in the target's type information and tests its value; a missing type or
 * field counts as false.
 */
#include "game/foundation/inspector/ConditionAttribute.h"

namespace Veln::Super {

bool ShowIfAttribute::Holds(Object& target) const {
    const TypeInfo* type = Types::Of(target);
    const FieldInfo* field = type ? type->FindField(m_fieldName) : nullptr;
    const FieldGlance glance = field ? field->glance(WholeObject(target)) : FieldGlance(false);
    if (const long long* member = std::get_if<long long>(&glance)) {
        // With m_enumValue 2 and m_value false, a member of 3 holds and a member of 2 does not.
        return (*member == (m_enumValue == -1 ? 0 : m_enumValue)) == m_value;
    }
    return std::get<bool>(glance) == m_value;
}

} // namespace Veln::Super
