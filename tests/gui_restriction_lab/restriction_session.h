#pragma once
// The windows a restriction window needs, one restriction window made the
// current one, and a responder that fails the test on any box it did not
// expect. Shared by the tests of the windows that act on it.

#include "gui/restriction/Restriction_form2.h"
#include "restriction_setting.h"
#include "test_responders.h"

#include <QListWidget>
#include <QPointer>

#include <memory>

namespace yarwick::test {

class RestrictionSession {
protected:
    void start()
    {
        openRestrictionSetting();
        r = TForm2::open(false);
        unexpected = std::make_unique<ScriptedMessages>();
    }
    void stop()
    {
        unexpected.reset();
        platform::releaseAllWindows();
        platform::setLanguage(platform::Language::English);
    }

    /// The sequence shown and kept, as a load leaves it.
    void load(const QString &sequence)
    {
        r->setEditorText(sequence);
        r->RichEdit6 = sequence;
    }

    /// Entries selected or found cutting (a cut checks the entries that cut).
    static QList<int> marked(const QListWidget *list)
    {
        QList<int> indices;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() != Qt::Unchecked)
                indices << i;
        return indices;
    }

    QPointer<TForm2> r;
    std::unique_ptr<ScriptedMessages> unexpected;
};

} // namespace yarwick::test
