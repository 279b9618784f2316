/*
 * Declares the builders of a room's waiting, play and result scenes.
 */
#pragma once

namespace olvex {

class Scene;

void BuildWaitingRoomScene(Scene& scene);
void BuildMultiplayGameScene(Scene& scene);
void BuildMultiPlayResultScene(Scene& scene);

}  // namespace olvex
