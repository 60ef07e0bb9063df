// The module that holds what needs Qt SVG and Qt print support (see output_devices.h). It is loaded by the
// program at run time and uses nothing of the program's but the interface it implements.

#include <cstdio>

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <QTemporaryFile>

#include "ui/output/output_devices.h"

namespace {

using Outcome = OutputDevices::PrintOutcome;

// Takes the settings as they are at the call, so printOn() must put the real target back first, or
// outputFile would name the temporary file.
Outcome outcomeOf(const QPrinter& printer, Outcome::Result result) {
    Outcome outcome;
    outcome.result = result;
    outcome.outputFile = printer.outputFileName();
    outcome.pdf = printer.outputFormat() == QPrinter::PdfFormat;
    outcome.printerName = printer.printerName();
    return outcome;
}

// Needs both answers: `paint` reports its own failure, while the printer's state shows an error of
// the device that `paint` may not have noticed.
bool printNow(QPrinter& printer, const OutputDevices::PaintPages& paint) {
    return paint(printer) && printer.printerState() != QPrinter::Error;
}

class Devices final : public OutputDevices {
public:
    std::unique_ptr<QPaintDevice> svgWriter(QIODevice& out, QSize size, const QString& title,
                                            const QString& description) const override {
        auto svg = std::make_unique<QSvgGenerator>();
        // The generator does not own `out`, which must stay open until painting has ended.
        svg->setOutputDevice(&out);
        svg->setSize(size);
        svg->setViewBox(QRect(QPoint(0, 0), size));
        svg->setTitle(title);
        svg->setDescription(description);
        return svg;
    }

    PrintOutcome printWithDialog(QWidget* parent, const QString& dialogTitle, const QString& jobName,
                                 const PaintPages& paint) const override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(jobName);
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(dialogTitle);
        if (dialog.exec() != QDialog::Accepted) {
            return outcomeOf(printer, Outcome::Result::Cancelled);
        }
        return printOn(printer, paint);
    }

    PrintOutcome printOn(QPrinter& printer, const PaintPages& paint) const override {
        const QString target = printer.outputFileName();
        // Only a PDF with a named file has a target to protect; the rest prints straight away.
        if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty()) {
            return outcomeOf(printer, printNow(printer, paint) ? Outcome::Result::Printed : Outcome::Result::Failed);
        }
        // Made in the target's own folder because std::rename() cannot move a file from one file
        // system to another.
        QTemporaryFile partial(QFileInfo(target).absolutePath() + QStringLiteral("/.wydruk-XXXXXX.pdf"));
        if (!partial.open()) {
            return outcomeOf(printer, Outcome::Result::Failed);
        }
        // A temporary file starts out readable by its owner alone, and the rename carries its
        // permissions over to the target.
        partial.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::ReadOther);
        printer.setOutputFileName(partial.fileName());
        const bool printed = printNow(printer, paint);
        printer.setOutputFileName(target);
        // On failure `partial` still removes its file as it goes out of scope, and the earlier
        // target is untouched.
        if (!printed || std::rename(QFile::encodeName(partial.fileName()).constData(),
                                    QFile::encodeName(target).constData()) != 0) {
            return outcomeOf(printer, Outcome::Result::Failed);
        }
        partial.setAutoRemove(false);
        return outcomeOf(printer, Outcome::Result::Printed);
    }
};

}  // namespace

// C linkage keeps the exported name unmangled, so that resolve() finds it by its plain text. The
// caller gets a pointer to a static object and must not delete it.
extern "C" Q_DECL_EXPORT const OutputDevices* TORVANE_OUTPUT_DEVICES_ENTRY() {
    static const Devices devices;
    return &devices;
}
