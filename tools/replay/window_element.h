#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <QObject>
#include <QString>

// The main window's element of that object name and type. A window that lacks it (an element renamed
// or removed) ends the run with an error naming the element, rather than a click or a read through a
// null pointer.
class MissingElement : public std::runtime_error {
public:
    explicit MissingElement(std::string_view name)
        : std::runtime_error("the main window has no element \"" + std::string(name) + "\" of the expected type") {}
};

template <typename Element>
Element& windowElement(const QObject& window, std::string_view name) {
    auto* element = window.findChild<Element*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    if (element == nullptr) {
        throw MissingElement(name);
    }
    return *element;
}
