#include "BenchApplication.h"

#include "AsteroidCatalog.h"
#include "CometCatalog.h"
#include "MeteorShower.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

namespace {

int g_argc = 1;
char g_name[] = "orbelune_bench";
char* g_argv[] = {g_name, nullptr};

std::unique_ptr<QApplication>& Application()
{
    static std::unique_ptr<QApplication> application;
    return application;
}

std::vector<std::function<void()>>& Destructions()
{
    static std::vector<std::function<void()>> destructions;
    return destructions;
}

void InstallUserCatalogue(const QString& shipped, const QString& target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    QFile::copy(QStringLiteral(ORBELUNE_SOURCE_DIR "/Data/") + shipped, target);
}

} // namespace

void InstallDefaultUserCatalogues()
{
    InstallUserCatalogue(QStringLiteral("Asteroids/Asteroids.txt"), CAsteroidCatalog::GetPath(true));
    InstallUserCatalogue(QStringLiteral("Comets/Comets.txt"), CCometCatalog::GetPath(true));
    InstallUserCatalogue(QStringLiteral("Meteor Showers/Meteor Showers.txt"), GetMeteorShowerFilePath(true));
}

void UsePrivateHome()
{
    static QTemporaryDir home;
    static const bool environment = [] {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (home.path() + QStringLiteral("/Documents")).toLocal8Bit());
        return true;
    }();
    (void)environment;
}

void EnsureBenchApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application() = std::make_unique<QApplication>(g_argc, g_argv);
}

void DestroyBeforeApplication(std::function<void()> destroy)
{
    Destructions().push_back(std::move(destroy));
}

void CloseBenchApplication()
{
    std::vector<std::function<void()>>& destructions = Destructions();
    while (!destructions.empty()) {
        const std::function<void()> destroy = std::move(destructions.back());
        destructions.pop_back();
        destroy();
    }
    Application().reset();
}
