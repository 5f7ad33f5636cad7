#pragma once

#include "engine/core/Type.h"
#include "game/foundation/inspector/Attributes.h"

namespace Veln::Super {

/// Says whether the inspector shows a field of `target`, and whether that can be edited.
class ConditionAttribute : public Attribute {
public:
    virtual ~ConditionAttribute() = default;
    virtual bool EvaluateActive(Object& /*target*/) const { return true; }
    virtual bool EvaluateReadOnly(Object& /*target*/) const { return false; }
};

/// Shows a field while another described field has a certain truth, or a certain enumeration value.
class ShowIfAttribute : public ConditionAttribute {
public:
    ShowIfAttribute(std::string fieldName, bool value) : m_fieldName(std::move(fieldName)), m_value(value) {}
    ShowIfAttribute(std::string fieldName, int enumValue, bool isEqualTo)
        : m_fieldName(std::move(fieldName)), m_value(isEqualTo), m_enumValue(enumValue) {}

    const std::string& FieldName() const { return m_fieldName; }
    bool Value() const { return m_value; }
    int EnumValue() const { return m_enumValue; }

    bool EvaluateActive(Object& target) const override { return Holds(target); }

protected:
    bool Holds(Object& target) const;

private:
    std::string m_fieldName;
    bool m_value;
    int m_enumValue = -1;
};

/// Always shows the field, and locks it while the condition does not hold.
class EditableIfAttribute : public ShowIfAttribute {
public:
    using ShowIfAttribute::ShowIfAttribute;

    bool EvaluateActive(Object&) const override { return true; }
    bool EvaluateReadOnly(Object& target) const override { return !Holds(target); }
};

} // namespace Veln::Super
