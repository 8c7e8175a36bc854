#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"

namespace Platform {

/// The log console: shows the application's log in its rectangle, newest line at the bottom, coloured
/// by level. The wheel scrolls it, and so does a drag if its object has a `Selectable`.
class LogConsole : public Graphic, public IPointerDragHandler {
public:
    float textSize = 15.0f;
    Color infoColor = Color::Hex(0xE9E6FF);
    Color warningColor = Color::Hex(0xFFD21F);
    Color errorColor = Color::Hex(0xFF7A85);

    /// Activates the console's object and scrolls to the newest line.
    void ShowLogWindow();

    /// The rows in view, top first. A long entry takes several.
    std::span<const LogEntry> VisibleRows() const;

    void Paint(Painter& painter, const PaintArea& area) const override;

private:
    void Update() override;
    void OnPointerDrag(const PointerEvent& event) override;

    void ReadLog();
    void Scroll(float rows);
    float RowHeight() const;
    std::size_t RowsInView() const;

    std::vector<LogEntry> _rows;
    std::size_t _entriesRead = 0;
    float _rowsBack = 0.0f;  ///< How far the view is above the newest row.
};

}  // namespace Platform
