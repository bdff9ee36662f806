#pragma once
// The multi-sequence restriction window: the restriction sites of two lists
// of named sequences compared enzyme by enzyme. One is created at start-up,
// hidden; the RFLP window creates further ones.

#include <QMainWindow>
#include <QPointer>

class QListWidget;

class TForm58 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm58(QWidget *parent = nullptr);

    QListWidget *CheckListBox1 = nullptr; ///< the enzyme catalogue, grayed = selected
};

extern QPointer<TForm58> Form58;
