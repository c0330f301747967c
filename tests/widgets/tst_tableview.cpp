/*
 * Tests a table view that lights rows by setting the background of QStandardItem cells, and the
 * delegates used in tables. The highlight lives in the model, so the tests send events to the view
 * and then read the item backgrounds back through litRows(). The row under the pointer and the
 * last one clicked are tracked apart, and a row stays lit while it is either. TableFixture builds
 * view and model and sends the Enter event ahead of the mouse moves. The delegate cases paint into
 * images and need no view.
 */
#include "TestSupport.h"

#include "widgets/ButtonDelegate.h"
#include "widgets/ButtonItem.h"
#include "widgets/ITableView.h"
#include "widgets/ItemDelegate.h"
#include "widgets/TableView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>

namespace {

struct TableFixture
{
    TableFixture()
    {
        model = new QStandardItemModel(6, 3);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c)
                model->setItem(r, c, new QStandardItem(QString("%1/%2").arg(r).arg(c)));
        view.setModel(model);
        view.resize(400, 400);
        view.show();
        // Kept as a flag, because a failing QVERIFY in the constructor would return from the
        // constructor alone and the test would carry on.
        exposed = QTest::qWaitForWindowExposed(&view);
        enterView();
    }
    ~TableFixture()
    {
        // The fixture owns the model. The view is a member and outlives this body, so it has to
        // let go of the model before the delete.
        view.setModel(nullptr);
        delete model;
    }

    // Gives the middle of the row in viewport coordinates; dy shifts the point and stays within
    // the row while it is under half the row height.
    QPoint rowPoint(int row, int dy = 0) const
    {
        return QPoint(20, view.rowViewportPosition(row) + view.rowHeight(row) / 2 + dy);
    }
    QPoint belowLastRow() const { return QPoint(20, view.rowViewportPosition(5) + view.rowHeight(5) + 20); }
    // Events go to the viewport, which is where an item view receives its mouse input; a move
    // carries no button, press and release carry the left one.
    void send(QEvent::Type type, const QPoint& p)
    {
        const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, p, view.viewport()->mapToGlobal(p), b, type == QEvent::MouseMove ? Qt::NoButton : b,
                      Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &e);
    }
    void moveTo(int row, int dy = 0) { send(QEvent::MouseMove, rowPoint(row, dy)); }
    void clickRow(int row) { clickAt(rowPoint(row)); }
    void clickAt(const QPoint& p)
    {
        send(QEvent::MouseButtonPress, p);
        send(QEvent::MouseButtonRelease, p);
    }
    void enterView()
    {
        QEvent e(QEvent::Enter);
        QApplication::sendEvent(&view, &e);
    }

    // Rows whose every cell carries the highlight.
    QList<int> litRows() const
    {
        // One unlit cell rules the row out, so a row coloured only in part counts as dark.
        QList<int> rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            bool lit = true;
            for (int c = 0; c < model->columnCount(); ++c)
                lit = lit && model->item(r, c)->background() == TableView::highlightBrush();
            if (lit)
                rows << r;
        }
        return rows;
    }

    bool exposed = false;
    TableView view;
    QStandardItemModel* model = nullptr;
};

struct HoverRecorder : ITableView
{
    QList<int> rows;
    void setHoveredRow(int row) override { rows << row; }
};

} // namespace

class TestTableView : public QObject
{
    Q_OBJECT

private slots:
    void hoverFollowsThePointer()
    {
        TableFixture f;
        QVERIFY(f.exposed);
        f.moveTo(2);
        QCOMPARE(f.litRows(), QList<int>{2});
        f.moveTo(3);
        QCOMPARE(f.litRows(), QList<int>{3});
        // A row left behind gets a transparent solid brush, not the default empty one that
        // untouched items have.
        QCOMPARE(f.model->item(2, 0)->background(), QBrush(Qt::transparent, Qt::SolidPattern));

        // Moving within the row touches no item.
        QSignalSpy changed(f.model, &QStandardItemModel::dataChanged);
        f.moveTo(3, 2);
        QCOMPARE(changed.count(), 0);
    }

    void clickedRowStaysLit()
    {
        TableFixture f;
        QSignalSpy selected(&f.view, &TableView::selectedRow);
        f.moveTo(2);
        f.clickRow(2);
        QCOMPARE(selected.takeFirst().at(0).toInt(), 2);
        f.moveTo(3);
        QCOMPARE(f.litRows(), QList<int>({2, 3}));
        // Passing over the clicked row and off it again must not put out its light.
        f.moveTo(2);
        f.moveTo(4);
        QCOMPARE(f.litRows(), QList<int>({2, 4}));

        f.clickRow(4);
        QCOMPARE(selected.takeFirst().at(0).toInt(), 4);
        QCOMPARE(f.litRows(), QList<int>{4});
        QCOMPARE(f.view.clickedRow(), 4);

        // A click below the last row selects nothing: it reports -1, and row 4 loses its light.
        f.clickAt(f.belowLastRow());
        QCOMPARE(selected.takeFirst().at(0).toInt(), -1);
        QCOMPARE(f.view.clickedRow(), -1);
        f.moveTo(0);
        QCOMPARE(f.litRows(), QList<int>{0});
    }

    void headerOrLeavingClearsTheHover()
    {
        TableFixture f;
        f.moveTo(1);
        // The header is a child widget of the view, so moving onto it is no Leave for the view and
        // has to be noticed through the header's own hover events.
        QHoverEvent enterHeader(QEvent::HoverEnter, QPointF(5, 5), QPointF(-1, -1));
        QApplication::sendEvent(f.view.horizontalHeader(), &enterHeader);
        QVERIFY(f.litRows().isEmpty());
        f.moveTo(2); // not tracking while over the header
        QVERIFY(f.litRows().isEmpty());
        QHoverEvent leaveHeader(QEvent::HoverLeave, QPointF(-1, -1), QPointF(5, 5));
        QApplication::sendEvent(f.view.horizontalHeader(), &leaveHeader);
        f.moveTo(2);
        QCOMPARE(f.litRows(), QList<int>{2});

        f.clickRow(2);
        f.moveTo(3);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&f.view, &leave);
        QCOMPARE(f.litRows(), QList<int>{2}); // the clicked row keeps its light
    }

    void clearOperations()
    {
        TableFixture f;
        f.clickRow(1);
        f.moveTo(1);
        // Row 1 is both hovered and clicked, so dropping the hover leaves it lit and it takes
        // clearSelectedRow() to turn it off.
        f.view.clearHoveredRow();
        QCOMPARE(f.litRows(), QList<int>{1});
        f.view.clearSelectedRow();
        QVERIFY(f.litRows().isEmpty());
        f.moveTo(3);
        f.view.clearHoveredRow();
        QVERIFY(f.litRows().isEmpty());
    }

    void otherModelsGetNoHighlight()
    {
        TableView view;
        // A QStringListModel has no QStandardItem to colour, so the view has to let the move pass
        // without setting a background.
        QStringListModel model({"a", "b", "c"});
        view.setModel(&model);
        view.resize(200, 200);
        view.show();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&view, &enter);
        QMouseEvent move(QEvent::MouseMove, QPoint(10, view.rowViewportPosition(1) + 3), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        QVERIFY(!model.index(1).data(Qt::BackgroundRole).isValid());
    }

    void replacedDelegateStillHighlights()
    {
        TableFixture f;
        // The light comes from pointer events and item backgrounds, so it must not depend on which
        // delegate is set.
        f.view.setItemDelegate(new QStyledItemDelegate(&f.view));
        f.moveTo(4);
        QCOMPARE(f.litRows(), QList<int>{4});
    }

    void delegateReportsTheHoveredRow()
    {
        HoverRecorder recorder;
        ItemDelegate delegate(&recorder);
        QStandardItemModel model(3, 1);
        model.setItem(2, 0, new QStandardItem("x"));
        QImage image(100, 30, QImage::Format_ARGB32);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 30);
        option.state = QStyle::State_Enabled;
        delegate.paint(&painter, option, model.index(2, 0));
        // Without State_MouseOver nothing is reported; with it, paint() passes on the row of the
        // index, here 2.
        QVERIFY(recorder.rows.isEmpty());
        option.state |= QStyle::State_MouseOver;
        delegate.paint(&painter, option, model.index(2, 0));
        QCOMPARE(recorder.rows, QList<int>{2});
    }

    void buttonDelegateLeavesButtonCellsAlone()
    {
        QStandardItemModel model(2, 1);
        model.setData(model.index(0, 0), "BMS 42");
        model.setData(model.index(1, 0), QVariant::fromValue(ButtonItem{"Connect"}));
        ButtonDelegate delegate;
        QStyledItemDelegate standard;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 120, 24);
        option.state = QStyle::State_Enabled;
        option.palette = QApplication::palette();

        auto paint = [&](QAbstractItemDelegate& d, int row) {
            QImage image(120, 24, QImage::Format_ARGB32);
            // A new QImage has undefined contents, so it is cleared first; otherwise the pixel
            // comparisons below would depend on leftover memory.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            d.paint(&painter, option, model.index(row, 0));
            return image;
        };
        QCOMPARE(paint(delegate, 0), paint(standard, 0));
        QImage blank(120, 24, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        // For the ButtonItem in row 1 paint() draws nothing at all, while the text in row 0 looks
        // just as the standard delegate draws it.
        QCOMPARE(paint(delegate, 1), blank);
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), standard.sizeHint(option, model.index(0, 0)));

        QWidget host;
        QWidget* editor = delegate.createEditor(&host, option, model.index(0, 0));
        auto* line = qobject_cast<QLineEdit*>(editor);
        QVERIFY(line);
        delegate.setEditorData(line, model.index(0, 0));
        QCOMPARE(line->text(), QString("BMS 42"));
        line->setText("edited");
        delegate.setModelData(line, &model, model.index(0, 0));
        QCOMPARE(model.index(0, 0).data().toString(), QString("edited"));

        // The marker text shows that setEditorData() skips a button cell; setModelData() must
        // likewise not replace the ButtonItem with that text.
        line->setText("untouched");
        delegate.setEditorData(line, model.index(1, 0));
        QCOMPARE(line->text(), QString("untouched"));
        delegate.setModelData(line, &model, model.index(1, 0));
        QCOMPARE(model.index(1, 0).data().value<ButtonItem>().text, QString("Connect"));
        // Looking up the name gives this id only if the type was registered under exactly that
        // name.
        QCOMPARE(QMetaType::type("ButtonItem"), qMetaTypeId<ButtonItem>());
    }
};

VOSK_TEST_MAIN(TestTableView)
#include "tst_tableview.moc"
