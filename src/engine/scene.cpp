/*
 * Destroys the nodes while the scheduler and touches still exist.
 */
#include "engine/scene.h"

namespace engine {

Scene::~Scene() {
  destroy_removed_nodes();
  destroy_children();
}

void Scene::leave() {
  leaving_ = true;
  scheduler_.silence();
  touches_.cancel_others(nullptr);
}

}  // namespace engine
