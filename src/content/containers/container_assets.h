#pragma once

namespace Content {

/// Registers the shop's containers among the `Resources`: for each, a `LiquidObjectItem` at
/// "Containers/<name>" with its template and picture. Shapes are worked out when first needed.
void AddContainerAssets();

}  // namespace Content
