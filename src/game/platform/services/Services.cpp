#include "game/platform/services/Services.h"

namespace Tovemark::Games::Brantlow::Game {
namespace {

Services::Set s_services;

} // namespace

void Services::CreateAtLoad(Set services) {
    s_services = std::move(services);
}

ISaveService& Services::Save() {
    s_services.save->Initialize();
    return *s_services.save;
}

} // namespace Tovemark::Games::Brantlow::Game
