#pragma once

namespace olvex {

class Scene;

void BuildResultScene(Scene& scene);
void BuildChartLabResultScene(Scene& scene);
void BuildEventResultScene(Scene& scene);
void BuildMedleyResultScene(Scene& scene);

// The older screens read the per-play statics. No other screen leads to them.
void BuildOlderResultScene(Scene& scene);
void BuildOlderChartLabResultScene(Scene& scene);
void BuildOlderEventResultScene(Scene& scene);
void BuildOlderMedleyResultScene(Scene& scene);

}  // namespace olvex
