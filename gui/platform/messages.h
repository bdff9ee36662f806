#pragma once
// Message boxes: caption, text, buttons, no icon. Every box of the program
// goes through here so that tests can answer them from a script.

#include <QString>

namespace yarwick::platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageBox {
    QString caption;
    QString text;
    Buttons buttons = Buttons::Ok;
};

/// Answers message boxes in place of the user (tests install one).
class MessageResponder {
public:
    virtual ~MessageResponder() = default;
    virtual Answer answer(const MessageBox &box) = 0;
};

/// Installs a responder (nullptr restores real boxes); returns the old one.
MessageResponder *setMessageResponder(MessageResponder *responder);

/// Shows an application-modal box and returns the button pressed. Closing
/// the box with Escape answers Cancel (or No, or Ok where there is no Cancel).
/// A box with OK alone asked while a drag event is handled opens once the
/// drag is over (see dragging.h), and Ok is answered at once.
Answer ask(const QString &caption, const QString &text, Buttons buttons);

/// The width a box needs so that its caption is not cut.
int boxWidthForCaption(const QString &caption);

/// A box with the single button OK.
void inform(const QString &caption, const QString &text);

} // namespace yarwick::platform
