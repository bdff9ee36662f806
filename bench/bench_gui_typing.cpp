// Typing into the main window's editor while it holds a long sequence: one
// key press (a letter typed in the middle of the text, delivered as the user's
// key event, layout included), in the real window offscreen.
#include "gui/app/Inicio_form1.h"
#include "gui/platform/application.h"
#include "gui/platform/messages.h"
#include "gui/platform/windows.h"
#include "gui/root/startup.h"

#include "gui_bench.h"

#include <benchmark/benchmark.h>

#include <QKeyEvent>
#include <QTextEdit>

namespace {

using yarwick::bench::randomDna;

void BM_TypeOneKey(benchmark::State &state)
{
    QTextEdit *editor = Form1->RichEdit1;
    Form1->setEditorText(randomDna(state.range(0), 11));
    QCoreApplication::processEvents();
    Form1->editor().selectRange(state.range(0) / 2, 0);
    editor->ensureCursorVisible();
    editor->setFocus();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
        QCoreApplication::sendEvent(editor, &press);
        QCoreApplication::sendEvent(editor, &release);
        // The relayout and repaint the key causes.
        QCoreApplication::processEvents();
    }
    if (Form1->editor().length() != state.range(0) + qsizetype(state.iterations()))
        state.SkipWithError("the keys did not arrive");
    state.counters["peak_MB"] = yarwick::bench::peakMemoryMb();
}

BENCHMARK(BM_TypeOneKey)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    yarwick::bench::AnswerYes answers;
    return yarwick::bench::runWindowBenchmarks(
        argc, argv, answers, [] { yarwick::bench::showMainWindow(QSize(1366, 768)); });
}
