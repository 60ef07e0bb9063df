/*
 * Turns the state of a window into one line of JSON. A small writer builds the text piece by piece
 * and puts in the commas itself, so the calling code only has to name keys and values in the order
 * they should appear. The relays and faults are read from the simulator's model, while everything
 * after them is read from the window's widgets, found by object name and type. The window is only
 * read, never changed.
 */
#include "window_state.h"

#include <QAbstractButton>
#include <QLabel>

#include "model/block_model.h"
#include "model/relay_field.h"
#include "panel/panel_state.h"
#include "ui/taled.h"
#include "ui/tform1.h"
#include "ui/tform1_indicator.h"

using namespace torvane;

namespace {

// Keeps no stack of open objects: the caller must pair each open() with a close() and follow each
// key() with exactly one value. For example open(), key("rg"), number(3), close() gives {"rg":3}.
class JsonLine {
public:
    void key(std::string_view name) {
        separate();
        quoted(name);
        out_ += ':';
        // Marks the position after the colon as fresh, so the value that follows gets no comma.
        fresh_ = true;
    }
    void open() {
        separate();
        out_ += '{';
        fresh_ = true;
    }
    void close() {
        out_ += '}';
        // A closed object counts as a finished value, so a key after it gets its comma, even when
        // the object was empty.
        fresh_ = false;
    }
    void boolean(bool value) {
        separate();
        out_ += value ? "true" : "false";
    }
    void number(int value) {
        separate();
        out_ += std::to_string(value);
    }
    void string(std::string_view text) {
        separate();
        quoted(text);
    }
    void string(const QString& text) {
        const std::string utf8 = text.toStdString();
        string(std::string_view(utf8));
    }

    // Moves the text out, so the writer is spent after this call.
    [[nodiscard]] std::string take() { return std::move(out_); }

private:
    void quoted(std::string_view text) {
        out_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += hex[(c >> 4) & 0xF];
                out_ += hex[c & 0xF];
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }

    // A value follows a key directly; any other value or key follows a comma unless it opens an object.
    void separate() {
        if (!fresh_) {
            out_ += ',';
        }
        fresh_ = false;
    }

    std::string out_;
    bool fresh_ = true;
};

void relays(JsonLine& json, const StationRelays& r) {
    json.open();
    // Walks the fields by number, which relies on their values running from 0 to relayFieldCount -
    // 1 without gaps.
    for (std::size_t i = 0; i < relayFieldCount; ++i) {
        const auto field = static_cast<RelayField>(i);
        json.key(relayFieldName(field));
        json.boolean(relayState(r, field));
    }
    json.close();
}

template <typename Widget>
const Widget& element(const TForm1& window, std::string_view name) {
    return *window.findChild<Widget*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

std::string stateLine(std::string_view step, const TForm1& window) {
    const BlockModel& model = window.simulator().model();
    JsonLine json;
    json.open();
    json.key("step");
    json.string(step);
    json.key("A");
    relays(json, model.stationA);
    json.key("B");
    relays(json, model.stationB);
    json.key("activeFault");
    json.number(faultRow(model.activeFault));
    json.key("selectedFault");
    json.number(faultRow(model.selectedFault));

    json.key("indicators");
    json.open();
    for (const std::string_view name : indicatorNames) {
        const auto& box = element<IndicatorBox>(window, name);
        json.key(name);
        json.open();
        json.key("checked");
        json.boolean(box.ticked());
        json.key("color");
        json.string(box.ground().name(QColor::HexRgb));
        json.close();
    }
    json.close();

    json.key("lamps");
    json.open();
    for (const std::string_view name : lampNames) {
        const auto& lamp = element<TALed>(window, name);
        json.key(name);
        json.open();
        json.key("Value");
        json.boolean(lamp.Value());
        json.key("Blink");
        json.boolean(lamp.Blink());
        json.key("TrueColor");
        json.string(lamp.TrueColor().name(QColor::HexRgb));
        json.close();
    }
    json.close();

    json.key("hints");
    json.open();
    for (const std::string_view name : hintKeyNames) {
        json.key(name);
        json.string(element<QAbstractButton>(window, name).toolTip());
    }
    json.close();

    json.key("toggles");
    json.open();
    for (const std::string_view name : toggleKeyNames) {
        json.key(name);
        json.boolean(element<QAbstractButton>(window, name).isChecked());
    }
    json.close();

    json.key("stp");
    // Asks whether the label would show if the window did, so the answer doesn't depend on the
    // window itself being on screen.
    json.boolean(element<QLabel>(window, "stp").isVisibleTo(&window));

    // Stays -1 when no row is checked; with rg3 checked it becomes 3.
    int row = -1;
    for (int i = 0; i < 10; ++i) {
        if (element<QAbstractButton>(window, "rg" + std::to_string(i)).isChecked()) {
            row = i;
        }
    }
    json.key("rg");
    json.number(row);
    json.close();
    return json.take();
}
