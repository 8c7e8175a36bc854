/*
 * Places the cameras and the table of the Play scene. Two virtual cameras each follow a target
 * from a set offset, and the one real camera starts where the first of them stands.
 */
#include "content/scenes/stage.h"

#include "content/table/table_scenery.h"
#include "platform/graphics/camera.h"

namespace Content {
namespace {

VirtualCamera& AddViewpoint(Scene& scene, const std::string& name, Vec3 target, Vec3 offset, int priority) {
    Transform& focus = scene.Add(name + "Target", {.position = target}).transform;
    auto& object = scene.Add(name, {.position = target + offset});
    // The offset runs from target to camera, so its opposite is the line of sight; {0, 14.85,
    // -14.85} looks down at 45 degrees.
    object.transform.SetRotation(LookRotation(-offset));
    object.Add<FollowStage>().followOffset = offset;
    object.Add<NoiseStage>();
    auto& camera = object.Add<VirtualCamera>();
    camera.priority = priority;
    camera.follow = focus;
    camera.lookAt = focus;
    return camera;
}

}  // namespace

Stage BuildStage(Scene& scene) {
    auto& works = AddViewpoint(scene, "FollowerCamera", {0.0f, 1.62f, 0.0f}, {0.0f, 10.5f, -18.19f}, 10);
    auto& table = AddViewpoint(scene, "LiquidCamera", TableOrigin + Vec3(0.0f, 1.0f, 0.35f),
                               {0.0f, 14.85f, -14.85f}, 9);

    // It starts in the pose of the works camera, whose priority of 10 beats the table's 9.
    auto& eye = scene.Add("MainCamera", {.position = works.GetTransform().Position()});
    eye.transform.SetRotation(works.GetTransform().Rotation());
    eye.Add<Camera>();

    BuildTableScenery(scene.Add("Table", {.position = TableOrigin}));
    return {works, table};
}

}  // namespace Content
