#pragma once
#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QWidget;

// Lets DXF files be dropped on a window: each dropped drawing goes to the
// handler (which opens it); other files are not taken.
class HostDropTarget : public QObject {
public:
    HostDropTarget(QWidget* window, std::function<void(const std::string&)> open);
    // The local DXF files among dropped URLs.
    static std::vector<std::string> drawingsOf(const QList<QUrl>& urls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const std::string&)> m_open;
};
