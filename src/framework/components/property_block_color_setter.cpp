/*
 * Keeps one main colour and writes it to the renderer in a fresh property block, looking for the
 * renderer again if none was found at creation.
 */
#include "framework/components/property_block_color_setter.h"

#include <utility>

using namespace Platform;

void PropertyBlockColorSetter::OnCreate() {
    rend = Owner().Get<Renderer>();
}

void PropertyBlockColorSetter::SetMainColor(Color color) {
    _mainCol = color;
    SetNewColorToMeshRenderersPropertyBlock();
}

void PropertyBlockColorSetter::SetNewColorToMeshRenderersPropertyBlock() {
    PropertyBlock block;
    block.SetColor(strMainColor, _mainCol);
    if (!rend) rend = Owner().Get<Renderer>();
    if (rend) rend->SetPropertyBlock(std::move(block));
}
