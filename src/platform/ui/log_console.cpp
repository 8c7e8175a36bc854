/*
 * Copies new entries of the log history into rows cut to the widget's width, and paints the
 * stretch of rows that fits its height. `Update` reads the history before it applies the wheel, so
 * scrolling works on the latest rows. `_rowsBack` links reading, scrolling and painting, and
 * `Scroll` keeps it between 0 and the number of rows that do not fit.
 */
#include "platform/ui/log_console.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/log_history.h"
#include "platform/input/input.h"
#include "platform/text/utf8.h"
#include "platform/ui/canvas.h"

namespace Platform {
namespace {

constexpr std::size_t MostRows = 4 * LogHistory::Capacity;
constexpr float RowsPerNotch = 3.0f;
/// In ems. A row of letters wider than this shrinks a little to fit.
constexpr float UsualLetterWidth = 0.54f;

/// The bytes of `text` that make its first row: up to a line break, or else the last space that fits.
std::size_t RowLength(std::string_view text, std::size_t columns) {
    const std::size_t line = std::min(text.find('\n'), text.size());
    if (line <= columns) return line;
    // A space just past the last column counts too: with 5 columns, "hello world" breaks after
    // "hello". A space at the very start is passed over, as it would give an empty row.
    if (const std::size_t space = text.rfind(' ', columns); space != text.npos && space > 0) return space;
    // A cut inside a word moves on to the next whole character, so the row may run a few bytes
    // over.
    std::size_t cut = columns;
    while (cut < line && Utf8::IsContinuation(text[cut])) ++cut;
    return cut;
}

}  // namespace

void LogConsole::ShowLogWindow() {
    Owner().SetActive(true);
    _rowsBack = 0.0f;
}

std::span<const LogEntry> LogConsole::VisibleRows() const {
    // With 50 rows, 20 in view and `_rowsBack` at 10, rows 20 to 39 show, counted from 0.
    // `_rowsBack` must not exceed the row count, or this subtraction wraps.
    const std::size_t end = _rows.size() - static_cast<std::size_t>(std::lround(_rowsBack));
    const std::size_t count = std::min(end, RowsInView());
    return std::span(_rows).subspan(end - count, count);
}

void LogConsole::Paint(Painter& painter, const PaintArea& area) const {
    float y = (area.size.y - RowHeight()) * 0.5f;
    for (const LogEntry& row : VisibleRows()) {
        const Color ink = row.level == LogLevel::Info      ? infoColor
                          : row.level == LogLevel::Warning ? warningColor
                                                           : errorColor;
        painter.DrawText({glm::translate(area.toWorld, Axis::Up * y), {area.size.x, RowHeight()}, ink},
                         row.message, {.size = textSize, .alignment = TextAlignment::Left});
        y -= RowHeight();
    }
}

void LogConsole::Update() {
    ReadLog();
    if (Owner().Get<RectTransform>()->Contains(Canvas::FromPixels(Input::MousePosition()))) {
        Scroll(Input::WheelNotches() * RowsPerNotch);
    }
}

void LogConsole::OnPointerDrag(const PointerEvent& event) {
    // Dragging down gives a negative delta and so scrolls back: the rows follow the pointer.
    Scroll(-event.delta.y / Canvas::PixelsPerUnit() / RowHeight());
}

void LogConsole::ReadLog() {
    const auto& history = Services::Get<LogHistory>();
    const auto& entries = history.Entries();
    // Capped at what the history still holds; entries that have dropped out of it unread are
    // passed over.
    const std::size_t unread = std::min(history.TotalCount() - _entriesRead, entries.size());
    if (unread == 0) return;
    _entriesRead = history.TotalCount();

    const float width = Owner().Get<RectTransform>()->Extent().x;
    // At least one column, or a cut could take nothing and the loop below would not end.
    const auto columns =
        static_cast<std::size_t>(std::max(1, SaturateToInt(width / textSize / UsualLetterWidth)));
    const std::size_t rowsBefore = _rows.size();
    for (std::size_t i = entries.size() - unread; i < entries.size(); ++i) {
        for (std::string_view rest = entries[i].message; !rest.empty();) {
            const std::size_t length = RowLength(rest, columns);
            _rows.push_back({entries[i].level, std::string(rest.substr(0, length))});
            rest.remove_prefix(length);
            // Drops just one separator, so two line breaks in a row leave an empty row between
            // them.
            if (rest.starts_with(' ') || rest.starts_with('\n')) rest.remove_prefix(1);
        }
    }

    // A reader who has scrolled back keeps their place.
    const float added = _rowsBack >= 0.5f ? static_cast<float>(_rows.size() - rowsBefore) : 0.0f;
    // Trimmed before the scroll, which then limits `_rowsBack` to the rows that remain.
    if (_rows.size() > MostRows) _rows.erase(_rows.begin(), _rows.end() - MostRows);
    Scroll(added);
}

void LogConsole::Scroll(float rows) {
    const std::size_t hidden = _rows.size() - std::min(_rows.size(), RowsInView());
    _rowsBack = std::clamp(_rowsBack + rows, 0.0f, static_cast<float>(hidden));
}

float LogConsole::RowHeight() const {
    return textSize * 1.4f;
}

std::size_t LogConsole::RowsInView() const {
    const float height = Owner().Get<RectTransform>()->Extent().y;
    return static_cast<std::size_t>(std::max(0, SaturateToInt(height / RowHeight())));
}

}  // namespace Platform
