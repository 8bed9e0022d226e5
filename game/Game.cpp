/*
 * Constructs the subsystems in the order the class declares them, so settings is filled before
 * multiplayer reads settings.service, and home exists before the objects that fill its hooks.
 * m_platformName is declared last, so a subsystem's constructor must not call isAndroid().
 */
#include "game/Game.hpp"

namespace game {

Game::Game(engine::Engine& engineRef, GameSettings gameSettings)
    : engine(engineRef),
      settings(std::move(gameSettings)),
      flagStore(engineRef.platform().documentsDir(), engineRef.console()),
      valueStore(engineRef.platform().documentsDir(), engineRef.console()),
      saveRecord(engineRef.platform().documentsDir(), engineRef.console()),
      analytics(engineRef.platform().documentsDir(), engineRef.clock()),
      sound(engineRef),
      multiplayer(engineRef, settings.service),
      startUp(*this),
      home(*this),
      care(*this),
      battle(*this),
      activities(*this),
      settingsScreens(*this),
      m_platformName(engineRef.platform().platformName())
{
    launchGame = [this] { home.launchGame(); };
}

Game::~Game() = default;

void Game::boot()
{
    startUp.run();
}

} // namespace game
