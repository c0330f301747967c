#pragma once
// A configuration page as the device tabs see it after a complete read, logged in with full
// access, with the CAN engines stepping turn by turn over the in-process simulated bus.
// Without a link the page sends nothing; tests that check the unit's side use LinkedPage.

#include "../update/CanBusHarness.h"
#include "RuleFixture.h"

#include "config/ConfigPage.h"
#include "link/Communicator.h"
#include "link/bind/CSntcMap.h"
#include "update/ConfiguredTable.h"
#include "update/ToshibaSCiBConfiguredTable.h"
#include "update/ToshibaSCiBModuleConfig.h"
#include "update/ToshibaSCiBUnconfiguredTree.h"
#include "update/UnconfiguredTree.h"
#include "update/canConfig.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <memory>

// The Battery Pack tab's "Number of Cells" and "Number of Cells strings", where the page
// does not make them yet.
inline void addCellCountFixture(ConfigPage& page)
{
    auto add = [&page](const char* name, int kind, int identifier) {
        if (findParam(page, identifier) || (page.group(identifier) && !page.group(identifier)->params.isEmpty() &&
                                            page.group(identifier)->params.first()->widget))
            return;
        ConfigParam* p = nullptr;
        page.createParamWidget(QString::fromLatin1(name), kind, identifier, 2, 0, 8128, 0, 1, &p);
        p->widget->setParent(&page);
        p->widget->hide();
    };
    add("Number of Cells", kLineEdit, 0x0100);
    add("Number of Cells strings", kValueLabel, 0x0013);
}

// Every page a test makes, each with its own parameters; the access level lives here.
struct DevicePage
{
    explicit DevicePage(const QString& firmware = QStringLiteral("2.0.19_RC9"))
    {
        comm.versionSentence = QStringLiteral("VR1,BMS2,1234ABCD,") + firmware;
        page = std::make_unique<ConfigPage>(&map, &comm, nullptr);
        addRuleFixture(*page);
        addCellCountFixture(*page);
        ConfigPage::accessLevel = {[this] { return level; }, [this](uint8_t l) { level = l; }};
        for (ConfigParam* p : page->params())
            p->group->received = true;
        page->group(0x1600)->rawValue = 0x4200; // the unit uses CAN devices: the device tabs are enabled
        page->linkUp = true;
        page->parametersLoaded = true;
        // The main dialog enables the tabs from login level 1 on.
        for (int i = 0; i < page->tabCount(); ++i)
            page->setTabEnabled(i, true);
        page->processSentence(QStringLiteral("PW1,1")); // full access before 2.0.21.0
        engine.setTransport(&transport);
        scib.setTransport(&transport);
        QObject::connect(&engine, &canConfig::sigCanDeviceOperationStatus, page.get(),
                         &ConfigPage::slotCanDeviceOperationStatus);
        QObject::connect(&engine, &canConfig::sigCanDeviceSortingRequest, page.get(),
                         &ConfigPage::slotCanDeviceSortingRequest);
        QObject::connect(&engine, &canConfig::sigCGMGen2StatusUpdate, page.get(), &ConfigPage::slotCGMGen2StatusUpdate);
        QObject::connect(&engine, &canConfig::sigCanSplitterConfigFinish, page.get(),
                         &ConfigPage::slotCanSplitterConfigFinish);
        QObject::connect(&scib, &ToshibaSCiBModuleConfig::sigToshibSCiBModuleOperationStatus, page.get(),
                         &ConfigPage::slotToshibaSCiBOperationStatus);
    }
    ~DevicePage() { ConfigPage::accessLevel = {}; }

    // Turns of both engines until done() or the limit; true when done() held.
    bool runUntil(const std::function<bool()>& done, int limit = 20000)
    {
        for (int i = 0; i < limit; ++i) {
            const QStringList in = transport.inbox;
            transport.inbox.clear();
            for (const QString& s : in) {
                if (engine.isBusy())
                    engine.processSentence(s);
                if (scib.isBusy())
                    scib.processSentence(s);
            }
            transport.inbox += bus.tick();
            ++transport.turn;
            engine.slotCanProcess();
            scib.slotCanProcess();
            if (done())
                return true;
        }
        return false;
    }

    // The open message box of that name the page shows, or null.
    QMessageBox* notice(const QString& name) const
    {
        for (QMessageBox* b : page->findChildren<QMessageBox*>(name)) {
            if (b->isVisible())
                return b;
        }
        return nullptr;
    }
    void setText(int identifier, const QString& text)
    {
        QWidget* w = findParam(*page, identifier) ? findParam(*page, identifier)->widget : nullptr;
        if (!w && page->group(identifier))
            w = page->group(identifier)->params.first()->widget;
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(text);
    }

    CSntcMap map;
    Communicator comm;
    std::unique_ptr<ConfigPage> page;
    uint8_t level = 0;
    CanBusSim bus;
    BusTransport transport{bus};
    canConfig engine;
    ToshibaSCiBModuleConfig scib;
};
