/*
 * Builds a response body from an object's log name and instance id, as JSON text.
 */
#include "game/foundation/inspector/Attributes.h"

#include "engine/core/Json.h"

namespace Veln::Super::Connect {

ConnectResponse::ConnectResponse(int statusCode, const Object& object)
    : ConnectResponse(statusCode, Json::Object({{"name", object.LogName()}, {"id", object.InstanceId()}}).Dump()) {}

} // namespace Veln::Super::Connect
