#pragma once

#include <QWidget>

// A left and a right arrow that move a position between two ends. GUI thread only.
class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Min MEMBER Min)
    Q_PROPERTY(int Max MEMBER Max)
    Q_PROPERTY(int Position MEMBER Position)

public:
    explicit TUpDown(QWidget* parent);

signals:
    // The position has really moved, by -1 or +1.
    void Clicked(int step);

private:
    void AddArrow(Qt::ArrowType arrow, const QString& name, int step);

    int Min = 0;
    int Max = 0;
    int Position = 0;
};
