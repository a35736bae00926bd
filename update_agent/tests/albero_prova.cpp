#include "albero_prova.hpp"

#include "platform/os/registro_utente.hpp"

#include <zip.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace kal::update::prova {

void ScriviFile(const fs::path& percorso, const std::string& testo) {
    fs::create_directories(percorso.parent_path());
    std::ofstream f(percorso, std::ios::binary | std::ios::trunc);
    f << testo;
}

std::string LeggiFile(const fs::path& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void CreaZip(const fs::path& percorso, const std::vector<VoceFileZip>& voci, bool senzaCompressione,
             const std::string& password) {
    fs::create_directories(percorso.parent_path());
    int errore = 0;
    zip_t* z = zip_open(percorso.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    if (z == nullptr) throw std::runtime_error("zip non creato");
    for (const VoceFileZip& v : voci) {
        zip_source_t* s = zip_source_buffer(z, v.contenuto.data(), v.contenuto.size(), 0);
        const zip_int64_t i = zip_file_add(z, v.nome.c_str(), s, ZIP_FL_OVERWRITE);
        if (i < 0) throw std::runtime_error("voce non aggiunta: " + v.nome);
        const auto indice = static_cast<zip_uint64_t>(i);
        if (senzaCompressione) zip_set_file_compression(z, indice, ZIP_CM_STORE, 0);
        if (!password.empty()) zip_file_set_encryption(z, indice, ZIP_EM_AES_256, password.c_str());
        if (v.collegamento)
            zip_file_set_external_attributes(z, indice, 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    if (zip_close(z) != 0) throw std::runtime_error("zip non scritto");
}

void CreaPacchetto(const fs::path& percorso, const std::string& codice) {
    CreaZip(percorso, {{"programmi/lav.bin", "contenuto del modulo " + codice},
                       {"MANIFEST.INI",
                        "NOME=Aggiornamento paghe " + codice + "\r\nLINEA=PAGHE\r\nVOKCODE=V" +
                            codice + "\r\nRELEASECODE=R" + codice + "\r\nZENDRALECODE=Z" + codice +
                            "\r\nDATA=15/03/2024 10:30:00\r\n"
                            "MODULO=x;LAV;paghe;24.1.0\r\n"}});
}

AlberoAgente::AlberoAgente() {
    char modello[] = "/tmp/agente_XXXXXX";
    radice = ::mkdtemp(modello);
    programma = radice / "programma";
    server = radice / "server";
    archivio = radice / "archivio";
    condivisa = radice / "condivisa";
    cartellaProdotto = condivisa / "PELVOK";
    cache = server / "liveupdate" / "cache";
    packed = archivio / "DownloadLiveUpdateVOK" / "UPGRADE" / "Packed";
    for (const fs::path& p : {programma, server, archivio, cartellaProdotto, radice / "tmp"})
        fs::create_directories(p);
    ::setenv("TMPDIR", (radice / "tmp").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (radice / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (radice / "dati").c_str(), 1);
    ::setenv("HOME", radice.c_str(), 1);
    os::SalvaImpostazioneUtente("Pelmara", "General", "PathExe", programma.string());
    os::SalvaImpostazioneUtente("Pelmara", "General", "PathServer", server.string());
    ScriviFile(programma / "tvpc" / "vokprefs.ini", "storagepath=" + archivio.string() + "\r\n");
    ScriviVokCfg(
        "SERVER=127.0.0.1\r\nSERVERPORT=1\r\nPRODUCTCODE=PEL\r\nCLIENTCODE=4711\r\n"
        "VOKPRODUCTCODE=PELVOK\r\nVOKMODE=1\r\nLINECODE=PAGHE\r\nEXTENSION=PEL\r\n");
    ScriviFile(server / "tvpc" / "modules.cfg", "modules=LAV\r\n");
    ScriviFile(server / "ETC" / "install.config",
               "<ProductInformation><Name>Pelmara</Name><Description>Paghe</Description>"
               "<ProductLines><ProductLine><Name>PAGHE</Name><Description>Paghe e stipendi"
               "</Description><Modules><Module><Name>LAV</Name><Description>Paghe</Description>"
               "<Filename>lav.ver</Filename></Module></Modules></ProductLine></ProductLines>"
               "</ProductInformation>");
    ScriviFile(server / "ETC" / "lav.ver", "release=24.0.12\r\n");
    ScriviFile(archivio / "DownloadLiveUpdateVOK" / "storage.config", "");
    agente = programma / "KalUpdateAgent";
    fs::copy_file(KAL_AGENTE_PROGRAMMA, agente);
    ScriviFile(programma / "UPGSW.TXT", "");
}

AlberoAgente::~AlberoAgente() {
    std::error_code ec;
    fs::remove_all(radice, ec);
}

void AlberoAgente::ScriviVokCfg(const std::string& righe) {
    ScriviFile(server / "tvpc" / "vok.cfg", righe);
}

int AlberoAgente::Esegui(const std::string& argomenti) const {
    std::vector<std::string> parti{agente.string()};
    std::istringstream s(argomenti);
    for (std::string t; s >> t;)
        parti.push_back(t);
    std::vector<char*> argv;
    for (std::string& p : parti)
        argv.push_back(p.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 1000;
    int stato = 0;
    ::waitpid(pid, &stato, 0);
    if (!WIFEXITED(stato)) return 2000;
    return static_cast<signed char>(WEXITSTATUS(stato));
}

std::string AlberoAgente::Log() const {
    std::string testo;
    for (const auto& v : fs::directory_iterator(radice / "dati" / "Trevala" / "UpgSw"))
        testo += LeggiFile(v.path());
    return testo;
}

std::string AlberoAgente::IndiceArchivio() const {
    return LeggiFile(archivio / "DownloadLiveUpdateVOK" / "risorse" / "indice.json");
}

}  // namespace kal::update::prova
