#pragma once

#include <functional>

// The one application object of the benchmark run, on the offscreen platform,
// for the benchmarks that paint; made by the first that needs it. It and what
// the painting benchmarks build on it are destroyed by the benchmark main
// before it returns: Qt's own objects that come with the first mouse event
// (the pointing device) must not outlive the program's exit handlers.
void EnsureBenchApplication();

// Points HOME and the XDG folders at a private temporary home, once per run,
// so that what the benchmarks write (settings, the user's catalogues) touches
// nothing real.
void UsePrivateHome();

// Copies the shipped asteroid, comet and meteor-shower catalogues into the
// user's folder of the private home, as the first run copies them, so that a
// document made afterwards reads them.
void InstallDefaultUserCatalogues();

// Registers the destruction of an object built on the application, run by
// CloseBenchApplication before the application goes, newest first.
void DestroyBeforeApplication(std::function<void()> destroy);

// Destroys what was registered, then the application (if one was made).
void CloseBenchApplication();

// The one object of type T of a painting benchmark: made on first use, after
// the application, and destroyed before it.
template <class T>
T& PaintingFixture()
{
    static T* fixture = nullptr;
    if (fixture == nullptr) {
        EnsureBenchApplication();
        fixture = new T;
        DestroyBeforeApplication([] {
            delete fixture;
            fixture = nullptr;
        });
    }
    return *fixture;
}
