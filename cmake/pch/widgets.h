// What core.h holds and the QtGui, QtWidgets and QtXml headers most windows include.
#include "core.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPicture>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>
