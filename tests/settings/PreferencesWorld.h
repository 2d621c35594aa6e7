#pragma once
// A program folder of its own for each test, with the INI objects the start-up opens on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/MenuState.h"
#include "settings/PreferencesLoader.h"
#include "settings/Settings.h"
#include "tests/support/TestData.h"

namespace vexel::test {

class PreferencesWorld : public InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        dir = GetCurrentDirSlash() + "prog/";
        std::filesystem::create_directory(dir);
        settingsIni = std::make_unique<TIniFile>(dir + "Vexel.ini");
        vdwIni = std::make_unique<TIniFile>(dir + "VdwRadii.ini");
        currDirIni = std::make_unique<TIniFile>(dir + "CurrDir.ini");
        nboNedaIni = std::make_unique<TIniFile>(dir + "NBONEDA.ini");
    }

    static std::string GetCurrentDirSlash() { return std::filesystem::current_path().string() + "/"; }

    void Write(const std::string& name, const std::string& bytes) { WriteTempFile(dir + name, bytes); }

    // The start-up loader over this folder, into fresh settings and menu.
    void Load() {
        s = Settings{};
        menu = MenuState{};
        LoadPreferences(s, menu, Files(), dir, prompts);
    }
    StartupIniFiles Files() const { return {*settingsIni, *vdwIni, *currDirIni, *nboNedaIni}; }

    std::string dir;
    std::unique_ptr<TIniFile> settingsIni, vdwIni, currDirIni, nboNedaIni;
    Settings s;
    MenuState menu;
    Log log;
    ScriptedPrompts prompts;
};

}  // namespace vexel::test
