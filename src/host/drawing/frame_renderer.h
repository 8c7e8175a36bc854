#pragma once

#include "host/drawing/backdrop.h"
#include "host/drawing/draw_list.h"
#include "host/drawing/liquid_drawer.h"
#include "host/drawing/mesh_buffers.h"
#include "host/drawing/scene_target.h"
#include "host/drawing/surface_drawer.h"
#include "host/interface/interface_drawer.h"

namespace Host {

/// Draws the running application as it stands: the main camera's view, then the interface over it.
class FrameRenderer {
public:
    /// Into that framebuffer, which is as large as the application's screen.
    void Draw(GLuint screen);

private:
    void DrawScene(const View& view);

    SceneTarget _target;
    Backdrop _backdrop;
    DrawList _list;
    MeshBuffers _meshes;
    SurfaceDrawer _surfaces;
    LiquidDrawer _liquid;
    InterfaceDrawer _interface;
};

}  // namespace Host
