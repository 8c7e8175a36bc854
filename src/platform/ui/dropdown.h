#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Platform {

/// A choice of one option from a list that opens on a tap and closes on the next.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> caption;      ///< Shows the chosen option.
    Ref<SceneObject> list;  ///< A child, inactive at first, that holds the rows and nothing else.
    /// Adds the row of option `index` to `list`.
    std::function<Button&(SceneObject& list, int index, const std::string& option)> buildRow;

    const std::vector<std::string>& Options() const { return _options; }
    /// Also goes back to position 0.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);

    /// The position of the chosen option.
    int Value() const { return _value; }
    void SetValue(int value);

private:
    void OnPointerClick(const PointerEvent& event) override;
    void Update() override;
    void OnDisable() override { Close(); }
    void Open();
    void Close();

    std::vector<std::string> _options;
    int _value = 0;
};

}  // namespace Platform
