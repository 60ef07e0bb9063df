#pragma once

#include <functional>
#include <memory>

#include <QSize>
#include <QString>
#include <QtGlobal>

class QIODevice;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

// Saving a drawing as SVG and printing, which need Qt SVG and Qt print support. Their code lives in a module
// of its own (output_module.cpp), loaded the first time a drawing is saved as SVG or printed, so that the
// program does not load and bind those two libraries at every start for what most runs never do. The module
// and the program are built from this header together; the module is found beside the program
// (outputDevices()).
class OutputDevices {
public:
    // Paints every page on the device, calling newPage() before each page after the first; false when the
    // painting itself failed.
    using PaintPages = std::function<bool(QPagedPaintDevice&)>;

    struct PrintOutcome {
        enum class Result { Printed, Cancelled, Failed };
        Result result = Result::Cancelled;
        QString outputFile;  // the file the printer was set to print to; empty for a printer
        bool pdf = false;    // whether it printed as a PDF file
        QString printerName;
    };

    OutputDevices() = default;
    OutputDevices(const OutputDevices&) = delete;
    OutputDevices& operator=(const OutputDevices&) = delete;
    virtual ~OutputDevices() = default;

    // A device that writes what is painted on it to `out` as an SVG drawing of `size` (its view box too),
    // with the given title and description.
    [[nodiscard]] virtual std::unique_ptr<QPaintDevice> svgWriter(QIODevice& out, QSize size, const QString& title,
                                                                  const QString& description) const = 0;

    // Asks in the print dialog, titled `dialogTitle` over `parent`, where to print the job named `jobName`
    // (the name it proposes for printing to a file), then prints as printOn() does.
    [[nodiscard]] virtual PrintOutcome printWithDialog(QWidget* parent, const QString& dialogTitle,
                                                       const QString& jobName, const PaintPages& paint) const = 0;

    // Prints on `printer` as it is set up. A PDF file is written beside its target and takes the target's
    // place only when whole, so that a failed print leaves neither half a file nor a damaged earlier one.
    [[nodiscard]] virtual PrintOutcome printOn(QPrinter& printer, const PaintPages& paint) const = 0;
};

// The module's devices, loaded from the folder beside the program the first time they are asked for and kept
// until the program ends; nullptr when the module cannot be loaded, with `error` saying why in Polish.
[[nodiscard]] const OutputDevices* outputDevices(QString* error);

// Writes what `paint` draws to `path` as an SVG drawing of `size`, with its title and description (see
// saveFile: whole or not at all). Returns an empty string, or a Polish message when the module cannot be loaded
// or the file written.
[[nodiscard]] QString saveSvg(const QString& path, QSize size, const QString& title, const QString& description,
                              const std::function<void(QPainter&)>& paint);

// What loading the module from `folder` gives: its devices, or why not, in Polish. A module loaded is kept
// loaded: the devices it makes are deleted through its code.
struct OutputModule {
    const OutputDevices* devices = nullptr;
    QString error;
};
[[nodiscard]] OutputModule loadOutputModule(const QString& folder);

// The module's file name, e.g. "libtorvane_output.so".
[[nodiscard]] QString outputModuleFileName();

// The function the module exports its devices by, and its name; a module of another make-up does not have
// it. The number changes with OutputDevices.
#define TORVANE_OUTPUT_DEVICES_ENTRY torvaneOutputDevices1
inline constexpr char kOutputDevicesEntry[] = QT_STRINGIFY(TORVANE_OUTPUT_DEVICES_ENTRY);
