#pragma once
// The twelve INI files of the program folder, opened once at start-up and kept for the run;
// every later read or write goes through them.
#include <memory>
#include <string>

#include "platform/IniFile.h"

namespace vexel {

struct AppIniFiles {
    std::unique_ptr<TIniFile> MultiMoIni;         // "MultiMO.ini"
    std::unique_ptr<TIniFile> MultiDispIni;       // "MultiDisp.ini"
    std::unique_ptr<TIniFile> FMOColumnChartIni;  // "FMOColumnChart.ini"
    std::unique_ptr<TIniFile> WinPosIni;          // "WinPos.ini"
    std::unique_ptr<TIniFile> AtomPropIni;        // "AtomProp.ini"
    std::unique_ptr<TIniFile> TqcIni;             // "TQC.ini"
    std::unique_ptr<TIniFile> FMO2DMapIni;        // "FMO2DMap.ini"
    std::unique_ptr<TIniFile> VdwRadiiIni;        // "VdwRadii.ini"
    std::unique_ptr<TIniFile> LissajousIni;       // "Lissajous.ini"
    std::unique_ptr<TIniFile> CurrDirIni;         // "CurrDir.ini"
    std::unique_ptr<TIniFile> NboNedaIni;         // "NBONEDA.ini"
    std::unique_ptr<TIniFile> SettingsIni;        // "Vexel.ini"

    // Opens the twelve files in the order above; programDir ends with "/".
    void Open(const std::string& programDir);
    bool IsOpen() const { return SettingsIni != nullptr; }
};

}  // namespace vexel
