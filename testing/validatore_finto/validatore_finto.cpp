// A stand-in of INPS's automatic UniEmens validator for the tests: a real program, so that the
// start, the watch, the output, the interruption and the exit status of a run are exercised end
// to end. It follows a scenario file named by KAL_SCENARIO_VALIDATORE, one "key=value" a line:
//
//   versione=3.9.7          printed as "Versione software: 3.9.7" when started without arguments
//   esci=0                  its exit status (default 0)
//   comportamento=esci      or "attendi" (runs until it is interrupted), "ignora_term" (also
//                           ignores SIGTERM), "segnale" (ends by SIGKILL)
//   errore=<testo>          one AreaMessaggi/Messaggio of Gravita "Errore"
//   rc=<valore>             the RC of the EsitoElaborazione, with one extended-check error
//   uniem=S                 writes the produced file and names it in FileUniEM
//   registro=<percorso>     where it records what it read from the interface file
//
// Started with the interface file's path it reads it, records ProxyRete and FileDaElaborare,
// writes the findings into it and the result files beside it; the UniEmens file it checks is the
// other ".xml" file of that folder.

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include <pugixml.hpp>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> leggiScenario() {
    std::map<std::string, std::string> s;
    const char* file = std::getenv("KAL_SCENARIO_VALIDATORE");
    if (file == nullptr) return s;
    std::ifstream in(file);
    for (std::string riga; std::getline(in, riga);) {
        const auto uguale = riga.find('=');
        if (uguale != std::string::npos) s[riga.substr(0, uguale)] = riga.substr(uguale + 1);
    }
    return s;
}

std::string valore(const std::map<std::string, std::string>& s, const std::string& chiave,
                   const std::string& predefinito = {}) {
    const auto it = s.find(chiave);
    return it == s.end() ? predefinito : it->second;
}

void scriviFile(const fs::path& p, const std::string& contenuto) {
    std::ofstream(p, std::ios::binary) << contenuto;
}

void comportati(const std::map<std::string, std::string>& s) {
    const std::string c = valore(s, "comportamento", "esci");
    if (c == "segnale") raise(SIGKILL);
    if (c == "ignora_term") signal(SIGTERM, SIG_IGN);
    if (c == "attendi" || c == "ignora_term") {
        std::cout << "in attesa" << std::endl;
        for (;;)
            pause();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto scenario = leggiScenario();
    if (argc < 2) {
        std::cout << "UniEMens Individuale Automatico\n"
                  << "Versione software: " << valore(scenario, "versione", "3.9.7") << "\n";
        return 0;
    }
    const fs::path interfaccia(argv[1]);
    pugi::xml_document doc;
    if (!doc.load_file(interfaccia.c_str())) return 4;
    pugi::xml_node radice = doc.child("UniEMensIndivAutoInterface");
    if (const std::string registro = valore(scenario, "registro"); !registro.empty()) {
        std::ofstream r(registro);
        const pugi::xml_node proxy = radice.child("Ambiente").child("ProxyRete");
        r << "ProxyRete=" << (proxy ? "S" : "N") << "\n";
        if (proxy) {
            r << "Modalita=" << proxy.attribute("Modalita").value() << "\n";
            for (const char* n : {"Utente", "Password", "Dominio", "NomeServer", "NumeroPorta"})
                r << n << "=" << proxy.child(n).text().get() << "\n";
        }
        r << "FileDaElaborare=" << radice.child("FileDaElaborare").attribute("Modalita").value()
          << "\n";
        r << "Forzature="
          << std::distance(radice.children("ForzaturaElaborazioni").begin(),
                           radice.children("ForzaturaElaborazioni").end())
          << "\n";
    }
    fs::path uniemens;
    for (const auto& voce : fs::directory_iterator(interfaccia.parent_path()))
        if (voce.path().extension() == ".xml" && voce.path() != interfaccia) uniemens = voce.path();
    const std::string base = uniemens.stem().string();
    const fs::path cartella = interfaccia.parent_path();
    std::cout << "Elaborazione del file " << uniemens.filename().string() << std::endl;

    pugi::xml_node riepilogo = radice.append_child("Riepilogo");
    for (const char* n : {"FlussiElaborati", "FlussiEsclusi", "FlussiElaboratiCorrettamente",
                          "FlussiNonValidi", "FlussiConErroriBloccanti", "FlussiConErroriForzabili",
                          "FlussiConErroriApplicativi", "FlussiForzati"})
        riepilogo.append_child(n).text().set("1");
    riepilogo.append_child("DurataComplessiva").text().set("00:00:01.250");
    pugi::xml_node area = radice.append_child("AreaMessaggi");
    if (const std::string e = valore(scenario, "errore"); !e.empty()) {
        pugi::xml_node m = area.append_child("Messaggio");
        m.append_attribute("Gravita").set_value("Errore");
        m.append_child("Testo").text().set(e.c_str());
    }
    pugi::xml_node esiti = radice.append_child("EsitiElaborazione");
    pugi::xml_node esito = esiti.append_child("EsitoElaborazione");
    const std::string rc = valore(scenario, "rc", "OK");
    esito.append_attribute("RC").set_value(rc.c_str());
    esito.append_attribute("NomeFile").set_value(uniemens.filename().string().c_str());
    esito.append_child("VersCtrl").text().set("2024.03.1");
    esito.append_child("ErroriValidazione");
    esito.append_child("ErroriVerificaAnagraficaExINPDAP");
    pugi::xml_node estesi = esito.append_child("EsitoControlliEstesi");
    if (rc != "OK") {
        pugi::xml_node e = estesi.append_child("Errore");
        e.append_child("Msg").text().set("Imponibile inferiore al minimale");
        pugi::xml_node k = e.append_child("Chiave");
        k.append_attribute("Nome").set_value("CFLavoratore");
        k.text().set("RSSMRA80A01H501U");
        pugi::xml_node a = e.append_child("Argomento");
        a.append_attribute("DatoErrato").set_value("Imponibile");
        a.text().set("100");
    }
    if (valore(scenario, "uniem") == "S") {
        const fs::path prodotto = cartella / (base + ".UniEM");
        scriviFile(prodotto, "UNIEM\n");
        esito.append_child("FileUniEM").text().set(prodotto.string().c_str());
    }
    doc.save_file(interfaccia.c_str());
    scriviFile(cartella / (base + "_CC_Distinta.html"), "<html>distinta</html>");
    scriviFile(cartella / (base + "_CC.xml.txt"), "xml");
    scriviFile(cartella / (base + "_CCExport_PosContributiva.html"), "<html>pos</html>");
    comportati(scenario);
    return std::atoi(valore(scenario, "esci", "0").c_str());
}
