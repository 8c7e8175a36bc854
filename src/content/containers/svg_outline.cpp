/*
 * Reads the small part of SVG that the container drawings use and turns it into outlines made of
 * straight-sided loops. `ReadSvgOutlines` walks over the tags, sorts their figures into groups,
 * and passes paths and ellipses on to readers built on `Scanner`. Curves become runs of points.
 * Unsupported tags and path commands throw instead of being skipped, so a drawing cannot lose a
 * part unnoticed.
 */
#include "content/containers/svg_outline.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "content/models/shapes.h"

namespace Content {
namespace {

constexpr int CurveSteps = 24;

[[noreturn]] void Reject(std::string_view text) {
    throw std::runtime_error(fmt::format("Cannot read this in a container's drawing: \"{}\"", text));
}

/// Takes letters and numbers off the front of a text.
class Scanner {
public:
    // Only a view is kept, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : _text(text) {}

    bool IsAtEnd() {
        // With nothing but separators left, the search gives `npos`, and the minimum then removes
        // the whole rest.
        _text.remove_prefix(std::min(_text.find_first_not_of(" ,\n"), _text.size()));
        return _text.empty();
    }

    /// Only when not at the end.
    char Letter() {
        const char letter = _text.front();
        _text.remove_prefix(1);
        return letter;
    }

    float Number() {
        float number = 0.0f;
        // This also skips the separators, which `from_chars` would not accept in front of a
        // number.
        if (IsAtEnd()) Reject(_text);
        const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), number);
        if (error != std::errc()) Reject(_text);
        _text.remove_prefix(end - _text.data());
        return number;
    }

    Vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }

private:
    std::string_view _text;
};

/// Empty when the tag has none.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The leading space keeps a search for "d" from matching the end of "id".
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t at = tag.find(opening);
    if (at == std::string_view::npos) return {};
    tag.remove_prefix(at + opening.size());
    return tag.substr(0, tag.find('"'));
}

Figure ReadEllipse(std::string_view tag) {
    // A missing attribute reads as empty text, which `Number` rejects, so all four are required.
    const auto number = [&](std::string_view name) { return Scanner(Attribute(tag, name)).Number(); };
    const Vec2 centre{number("cx"), number("cy")};
    const Vec2 radii{number("rx"), number("ry")};

    constexpr std::string_view Rotate = "rotate(";
    const std::string_view transform = Attribute(tag, "transform");
    if (!transform.empty() && !transform.starts_with(Rotate)) Reject(transform);
    // Only the angle is used: "rotate(30 50 50)" turns the ellipse by 30 degrees about its own
    // centre.
    const float degrees = transform.empty() ? 0.0f : Scanner(transform.substr(Rotate.size())).Number();
    const Quat turn = AngleAxis(degrees, Axis::Forward);

    Loop loop = Arc({}, 1.0f, 0.0f, 360.0f, 2 * CurveSteps);
    // Scaling comes before turning, so that the radii follow the ellipse's own axes.
    for (Vec2& point : loop) point = centre + Vec2(turn * Vec3(point * radii, 0.0f));
    return {loop};
}

void AddBezier(Loop& loop, Scanner& path, int degree) {
    // The curve starts at the loop's last point, so the loop must not be empty.
    std::array<Vec2, 4> controls{loop.back()};
    for (int i = 1; i <= degree; ++i) controls[i] = path.Point();
    // Starts at 1 because the loop already holds the start; the last step lands on the end point.
    for (int step = 1; step <= CurveSteps; ++step) {
        auto points = controls;
        // De Casteljau's method: each round blends neighbouring points and leaves one fewer. A
        // quadratic curve goes from three points to two to one.
        for (int left = degree; left > 0; --left) {
            for (int i = 0; i < left; ++i)
                points[i] = Lerp(points[i], points[i + 1], static_cast<float>(step) / CurveSteps);
        }
        loop.push_back(points[0]);
    }
}

void AddArc(Loop& loop, Scanner& path) {
    const Vec2 radii = path.Point();
    path.Number();  // Turning a circle changes nothing.
    const bool isLarge = path.Number() != 0.0f;
    const bool isForward = path.Number() != 0.0f;
    const Vec2 from = loop.back();
    const Vec2 chord = path.Point() - from;
    const float half = glm::length(chord) / 2.0f;
    if (radii.x != radii.y || half <= 0.0f) Reject("an arc that is not of a circle");

    // A radius too short to span the chord grows to half of it, which gives a half circle and
    // keeps the root below from going negative.
    const float radius = std::max(radii.x, half);
    // How far the centre lies from the chord's middle: a chord of 10 with radius 13 gives 12. The
    // two flags choose the side.
    const float aside = std::sqrt(radius * radius - half * half) * (isLarge == isForward ? -1.0f : 1.0f);
    const Vec2 centre = from + chord / 2.0f + Vec2(-chord.y, chord.x) * (aside / (2.0f * half));
    const float start = Degrees(std::atan2(from.y - centre.y, from.x - centre.x));
    // The angle that the chord spans at the centre, about 45 degrees for that example; the large
    // arc takes the remaining 315.
    const float small = 2.0f * Degrees(std::asin(half / radius));
    const float sweep = (isLarge ? 360.0f - small : small) * (isForward ? 1.0f : -1.0f);
    const Loop arc = Arc(centre, radius, start, start + sweep, 2 * CurveSteps);
    loop.insert(loop.end(), arc.begin(), arc.end());
}

Figure ReadPath(std::string_view data) {
    // An opening M ensures that there is a loop for the commands after it.
    if (!data.starts_with('M')) Reject(data);
    Figure figure;
    for (Scanner path(data); !path.IsAtEnd();) {
        const char command = path.Letter();
        if (command == 'M') figure.emplace_back();
        // Taken after a new loop is added, since adding one may move the others in memory.
        Loop& loop = figure.back();
        switch (command) {
            case 'M':
            case 'L': loop.push_back(path.Point()); break;
            case 'H': loop.push_back({path.Number(), loop.back().y}); break;
            case 'V': loop.push_back({loop.back().x, path.Number()}); break;
            case 'Q': AddBezier(loop, path, 2); break;
            case 'C': AddBezier(loop, path, 3); break;
            case 'A': AddArc(loop, path); break;
            // Nothing to add, as the distance field joins the last point to the first anyway.
            case 'Z': break;
            // Lower-case commands end up here, and so do coordinates that follow without a letter
            // of their own, as in "M0 0 5 5".
            default: Reject(data);
        }
    }
    return figure;
}

}  // namespace

std::vector<Outline> ReadSvgOutlines(std::string_view svg) {
    std::vector<Outline> outlines(1);
    for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
        const std::string_view tag = svg.substr(at + 1, svg.find('>', at) - at - 1);
        // A group tag must have no attributes. It reuses an outline that is still empty, so the
        // first group does not leave a blank one before it.
        if (tag == "g") {
            if (!outlines.back().empty()) outlines.emplace_back();
        } else if (tag.starts_with("ellipse ")) {
            outlines.back().push_back(ReadEllipse(tag));
        } else if (tag.starts_with("path ")) {
            outlines.back().push_back(ReadPath(Attribute(tag, "d")));
        } else if (!tag.starts_with("svg ") && !tag.starts_with('/')) {
            Reject(tag);
        }
    }
    // With the check at each group, this means that no outline returned is without figures.
    if (outlines.back().empty()) Reject(svg);
    return outlines;
}

}  // namespace Content
