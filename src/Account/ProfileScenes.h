/*
 * Declares the functions that build the account screens, each into the scene it is given, so that
 * callers need not include the screens' own headers.
 */
#pragma once

#include "Platform/Scene/Scene.h"

namespace olvex {

void BuildRankingScene(Scene& scene);
void BuildPelmoraRankingScene(Scene& scene);
void BuildRateListScene(Scene& scene);
void BuildShopScene(Scene& scene);
void BuildIconSelectScene(Scene& scene);
void BuildAchieveSelectScene(Scene& scene);
void BuildPartnerSelectScene(Scene& scene);
void BuildNewsScene(Scene& scene);
void BuildGachaScene(Scene& scene);
void BuildDataTransferScene(Scene& scene);

}  // namespace olvex
