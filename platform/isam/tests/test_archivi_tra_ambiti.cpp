// The archives a scope kept open stay kept after it holding no lock, so that between two actions
// of the user (two payslips) another process may take an archive alone, rebuild, replace or
// delete it; the next open of ours takes the archive that then stands under the name, and holds
// it as a fresh open would.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "archivio_prova.hpp"
#include "figlio_prova.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/connessione.hpp"
#include "platform/isam/conti_aperture.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {
namespace {

namespace fs = std::filesystem;
using prova::Figlio;
using prova::primoCodice;
using prova::Record;
using prova::record;

// A scope that opens and closes the archive twice, as a payslip reads its tables.
std::string letturaInUnAmbito(const std::string& percorso) {
    if (iniziaAmbitoCalcolo({}) != 0) return "ambito " + std::to_string(get_iserrno());
    primoCodice(percorso);
    const std::string codice = primoCodice(percorso);
    chiudiAmbitoCalcolo();
    return codice;
}

// The answer of an open of the archive by another process: 0 or the error.
int aperturaAltrove(const std::string& percorso, int accesso, int blocco) {
    Figlio f([&](Figlio&) {
        const int fd = isamoo(percorso.c_str(), accesso, blocco);
        return fd >= 0 ? 0 : get_iserrno();
    });
    return f.attendi();
}

// The descriptors of this process open on the file.
int descrittoriSu(const std::string& file) {
    int n = 0;
    for (const auto& voce : fs::directory_iterator("/proc/self/fd")) {
        std::error_code e;
        if (fs::read_symlink(voce.path(), e) == fs::path(file)) ++n;
    }
    return n;
}

// Another process opens the archive alone while ours kept it after a scope, adds a key, then
// rebuilds it with another record: every open of ours meanwhile is refused as a fresh open would
// be, and the next reads the rebuilt archive and knows its new key.
TEST(ArchiviTraDueAmbiti, UnAltroProcessoLoTieneDaSoloLoRicostruisceEQuestoLeggeIlNuovo) {
    prova::CartellaProva cartella;
    const std::string arch = cartella.percorso("tabella");
    prova::costruisciCon(arch, record("VECCHIO"));
    ASSERT_EQ(letturaInUnAmbito(arch), "VECCHIO");
    EXPECT_EQ(descrittoriSu(arch + ".idx"), 1) << "the lock file stays open";

    Figlio altro([&](Figlio& f) {
        const int x = isamoo(arch.c_str(), 'u', 'x');
        f.diAlPadre(x >= 0 ? 0 : get_iserrno());
        if (x < 0) return 1;
        if (f.aspettaDalPadre() != 'k') return 2;
        DescrizioneChiave nota = prova::chiave(true, {{PARTE_CARATTERI, 21, 11}});
        if (ais_addindex(x, &nota) != 0) return 3;
        isamcl(x);
        f.diAlPadre('k');
        if (f.aspettaDalPadre() != 'r') return 4;
        prova::costruisci(arch);
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        Record r = record("NUOVO", 0, "00000000", "0", "rifatto");
        if (fd < 0 || isamwa(fd, r.b) != 0) return 6;
        isamcl(fd);
        return 0;
    });
    int esito = -1;
    ASSERT_TRUE(altro.numeroDalFiglio(esito));
    ASSERT_EQ(esito, 0) << "the exclusive open of another process is refused";
    EXPECT_EQ(letturaInUnAmbito(arch), "errore " + std::to_string(EFLOCKED));
    EXPECT_EQ(primoCodice(arch), "errore " + std::to_string(EFLOCKED)) << "out of a scope";
    altro.diAlFiglio('k');
    ASSERT_EQ(altro.aspettaDalFiglio(), 'k');

    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    int fd = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    EXPECT_EQ(isamkey(fd, 4), 0) << "the key added meanwhile is known";
    Record r = record("");  // a blank note, as the record's
    EXPECT_EQ(isamrk(fd, r.b, 0), 0) << get_iserrno();
    EXPECT_EQ(prova::codice(r), "VECCHIO");
    isamcl(fd);
    chiudiAmbitoCalcolo();

    altro.diAlFiglio('r');
    ASSERT_EQ(altro.attendi(), 0);
    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    EXPECT_EQ(primoCodice(arch), "NUOVO");
    fd = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    EXPECT_EQ(aperturaAltrove(arch, 'u', 'x'), EFLOCKED) << "an open handle holds the archive";
    isamcl(fd);
    EXPECT_EQ(aperturaAltrove(arch, 'u', 'x'), EFLOCKED) << "kept in the scope";
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    EXPECT_EQ(aperturaAltrove(arch, 'u', 'x'), 0) << "after the scope";

    // A release lets it go, with its log folded in, for a copy of its files.
    ASSERT_EQ(rilasciaArchivio(arch.c_str()), 0);
    EXPECT_EQ(descrittoriSu(arch + ".idx"), 0);
    EXPECT_FALSE(fs::exists(arch + ".dat-wal"));
}

struct Sostituzione {
    const char* nome;
    bool collegamento;  // the path goes through a symbolic link: its folders are not watched
    bool soloIndice;    // the sidecar alone is replaced by a copy (the .dat file stays)
};

class ArchivioSostituitoTraDueAmbiti : public ::testing::TestWithParam<Sostituzione> {};

// Another process deletes the archive and builds it again under its name, or replaces its
// sidecar with a copy, while ours kept it after a scope: the next open reads the archive there
// and holds its lock file, so that another exclusive open is refused while ours is open.
TEST_P(ArchivioSostituitoTraDueAmbiti, LaProssimaAperturaPrendeQuelloCheCE) {
    const Sostituzione& caso = GetParam();
    prova::CartellaProva cartella;
    fs::create_directories(cartella.percorso("vera"));
    fs::create_symlink(cartella.percorso("vera"), cartella.percorso("via"));
    const std::string arch = cartella.percorso(caso.collegamento ? "via/anagr" : "vera/anagr");
    prova::costruisciCon(arch, record("VECCHIO"));
    ASSERT_EQ(letturaInUnAmbito(arch), "VECCHIO");

    Figlio altro([&](Figlio&) {
        if (caso.soloIndice) {
            fs::copy_file(arch + ".idx", arch + ".idx.copia");
            fs::rename(arch + ".idx.copia", arch + ".idx");
            return 0;
        }
        for (const char* coda : {".dat", ".idx", ".dat-wal", ".dat-shm"})
            fs::remove(arch + coda);
        prova::costruisciCon(arch, record("RIFATTO"));
        return 0;
    });
    ASSERT_EQ(altro.attendi(), 0);

    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    EXPECT_EQ(primoCodice(arch), caso.soloIndice ? "VECCHIO" : "RIFATTO");
    const int fd = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    EXPECT_EQ(aperturaAltrove(arch, 'u', 'x'), EFLOCKED);
    isamcl(fd);
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    EXPECT_EQ(aperturaAltrove(arch, 'u', 'x'), 0);
    EXPECT_EQ(descrittoriSu(fs::canonical(arch + ".idx")), 1) << "one lock file kept";
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ArchivioSostituitoTraDueAmbiti,
    ::testing::Values(Sostituzione{"rifatto", false, false},
                      Sostituzione{"rifatto_senza_sorveglianza", true, false},
                      Sostituzione{"indice_copiato", false, true},
                      Sostituzione{"indice_copiato_senza_sorveglianza", true, true}),
    [](const ::testing::TestParamInfo<Sostituzione>& i) { return std::string(i.param.nome); });

struct CartellaTolta {
    const char* nome;
    bool rifatta;      // a folder of the same name is made again
    bool ricostruito;  // and another process builds the archive again in it
    bool tenuta;       // the folder is held open while it is deleted (a current folder)
};

class CartellaToltaTraDueAmbiti : public ::testing::TestWithParam<CartellaTolta> {};

// The company's folder is deleted, and made again with the archive built anew, between two
// scopes: the archive is opened afresh in the new folder while the deletion of the old one is
// still to be read, or is not reported at all while the folder is held open. The folder is then
// deleted again, and perhaps made again with or without the archive: the archive kept after the
// second scope must not be taken for the one under the name, which is missing or another file.
TEST_P(CartellaToltaTraDueAmbiti, LArchivioTenutoNonSopravviveAllaSuaCartella) {
    const CartellaTolta& caso = GetParam();
    prova::CartellaProva radice;
    const std::string cartella = radice.percorso("0007");
    const std::string arch = cartella + "/dip";
    prova::costruisciCon(arch, record("PRIMO"));
    ASSERT_EQ(letturaInUnAmbito(arch), "PRIMO");
    // Each folder made is held open until the end, when the case asks for it.
    std::vector<int> tenute;
    const auto tieni = [&] {
        if (caso.tenuta) tenute.push_back(open(cartella.c_str(), O_RDONLY | O_DIRECTORY));
    };

    tieni();
    fs::remove_all(cartella);
    prova::costruisciCon(arch, record("SECONDO"));
    ASSERT_EQ(letturaInUnAmbito(arch), "SECONDO");
    tieni();

    Figlio altro([&](Figlio&) {
        fs::remove_all(cartella);
        if (caso.rifatta) fs::create_directory(cartella);
        if (caso.ricostruito) prova::costruisciCon(arch, record("TERZO"));
        return 0;
    });
    ASSERT_EQ(altro.attendi(), 0);
    const std::string atteso =
        caso.ricostruito ? "TERZO" : "errore " + std::to_string(erroreDaErrno(ENOENT));
    EXPECT_EQ(letturaInUnAmbito(arch), atteso);
    EXPECT_EQ(primoCodice(arch), atteso) << "out of a scope";

    // Made again afterwards, it is found.
    if (!caso.ricostruito) {
        prova::costruisciCon(arch, record("QUARTO"));
        EXPECT_EQ(letturaInUnAmbito(arch), "QUARTO");
    }
    rilasciaArchivio(arch.c_str());
    for (const int fd : tenute)
        close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CartellaToltaTraDueAmbiti,
    ::testing::Values(CartellaTolta{"senza_cartella", false, false, false},
                      CartellaTolta{"cartella_vuota", true, false, false},
                      CartellaTolta{"archivio_ricostruito", true, true, false},
                      CartellaTolta{"senza_cartella_tenuta", false, false, true},
                      CartellaTolta{"cartella_vuota_tenuta", true, false, true},
                      CartellaTolta{"archivio_ricostruito_tenuta", true, true, true}),
    [](const ::testing::TestParamInfo<CartellaTolta>& i) { return std::string(i.param.nome); });

// The company's folder, held open, is deleted and made again with the archive built anew by
// another process within a scope, after the folder was found good in it: the archive opened
// there afresh is watched by nobody, the deleted folder's report being held back. A handle of it
// taken back from the kept archives stays open into the next scope, and the archive is replaced
// again meanwhile: when the handle's archive is opened again in the next scope, its folder is
// found replaced and the archive under the name is read.
TEST(ArchiviTraDueAmbiti, UnArchivioApertoDaUnAmbitoAlSeguenteNonSopravviveAllaSuaCartella) {
    prova::CartellaProva radice;
    const std::string cartella = radice.percorso("0007");
    const std::string arch = cartella + "/dip";
    prova::costruisciCon(arch, record("PRIMO"));
    const int tenuta = open(cartella.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(tenuta, 0);
    const auto altrove = [&](const std::function<void()>& cambio) {
        Figlio f([&](Figlio&) {
            cambio();
            return 0;
        });
        return f.attendi();
    };

    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    EXPECT_EQ(primoCodice(arch), "PRIMO");
    EXPECT_EQ(primoCodice(arch), "PRIMO");
    ASSERT_EQ(altrove([&] {
                  fs::remove_all(cartella);
                  prova::costruisciCon(arch, record("SECONDO"));
              }),
              0);
    EXPECT_EQ(primoCodice(arch), "SECONDO");
    const int fd = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);

    ASSERT_EQ(altrove([&] {
                  const std::string nuovo = radice.percorso("nuovo");
                  prova::costruisciCon(nuovo, record("TERZO"));
                  for (const char* coda : {".dat", ".idx"})
                      fs::rename(nuovo + coda, arch + coda);
              }),
              0);
    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    isamcl(fd);
    EXPECT_EQ(primoCodice(arch), "TERZO");
    EXPECT_EQ(primoCodice(arch), "TERZO");
    EXPECT_EQ(chiudiAmbitoCalcolo(), 0);
    rilasciaArchivio(arch.c_str());
    close(tenuta);
}

// The keys of the archive as an open of it in a scope knows them: their number, or minus the error.
int chiaviInUnAmbito(const std::string& percorso) {
    if (iniziaAmbitoCalcolo({}) != 0) return -get_iserrno();
    const int fd = isamoo(percorso.c_str(), 'r', 'm');
    int16_t numero = 0;
    const int esito = fd < 0 ? -get_iserrno() : ais_indexinfo(fd, &numero, 0) == 0 ? numero : -1;
    if (fd >= 0) isamcl(fd);
    chiudiAmbitoCalcolo();
    return esito;
}

// What another process does to the archive: 0 when it went as asked.
int altrove(const std::function<int()>& cambio) {
    Figlio f([&](Figlio&) { return cambio(); });
    return f.attendi();
}

// The description bytes of a sidecar.
std::string descrizioneDi(const std::string& idx) {
    const int fd = open(idx.c_str(), O_RDONLY);
    std::string b(20 + 64 * LUNGHEZZA_DESCRIZIONE_CHIAVE, '\0');
    const ssize_t n = fd < 0 ? -1 : pread(fd, b.data(), b.size(), 0);
    if (fd >= 0) close(fd);
    b.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return b;
}

// Bytes written over the start of a file in place, the file keeping its length (and the change
// counter that lies past the description): 0 done.
int scriviSulPosto(const std::string& file, const std::string& byte) {
    const int fd = open(file.c_str(), O_WRONLY);
    const bool fatto =
        fd >= 0 && pwrite(fd, byte.data(), byte.size(), 0) == static_cast<ssize_t>(byte.size());
    if (fd >= 0) close(fd);
    return fatto ? 0 : 1;
}

class IndiceScrittoTraDueAmbiti : public ::testing::TestWithParam<bool> {};

// Another process writes into the sidecar of an archive that ours keeps asleep, in place, where
// nothing else shows it (the .dat file and both names stay): after scopes that took the archive
// back as it was, each write is seen at the next one, whose answer is a fresh open's. A key
// added; the description of another archive written over the sidecar, then its own again; the
// sidecar cut short, as a build cut short leaves it. With a symbolic link on the path its
// folders are not watched, and the answers are the same.
TEST_P(IndiceScrittoTraDueAmbiti, OgniScritturaSiVedeAllaRipresaSeguente) {
    const bool collegamento = GetParam();
    prova::CartellaProva cartella;
    fs::create_directories(cartella.percorso("vera"));
    fs::create_symlink(cartella.percorso("vera"), cartella.percorso("via"));
    const std::string arch = cartella.percorso(collegamento ? "via/anagr" : "vera/anagr");
    const std::string idx = cartella.percorso("vera/anagr.idx");
    prova::costruisciCon(arch, record("VECCHIO"));
    const std::string unaChiave = cartella.percorso("vera/codici");
    const DescrizioneChiave codice = prova::chiave(false, {{PARTE_CARATTERI, 0, 8}});
    ASSERT_EQ(ais_build(unaChiave.c_str(), prova::LUNGHEZZA, 0, &codice, 1, 'C'), 0);
    const auto tenutoAncora = [&] {
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(letturaInUnAmbito(arch), "VECCHIO");
    };
    const std::string errore = "errore " + std::to_string(EINDICE);
    tenutoAncora();

    ASSERT_EQ(altrove([&] {
                  const int x = isamoo(arch.c_str(), 'u', 'x');
                  DescrizioneChiave nota = prova::chiave(true, {{PARTE_CARATTERI, 21, 11}});
                  return x >= 0 && ais_addindex(x, &nota) == 0 && isamcl(x) == 0 ? 0 : 1;
              }),
              0);
    EXPECT_EQ(chiaviInUnAmbito(arch), 5) << "the key added meanwhile is known";
    tenutoAncora();

    const std::string propria = descrizioneDi(idx);
    ASSERT_EQ(altrove([&] { return scriviSulPosto(idx, descrizioneDi(unaChiave + ".idx")); }), 0);
    EXPECT_EQ(aperturaAltrove(arch, 'r', 'm'), EINDICE) << "a fresh open";
    EXPECT_EQ(letturaInUnAmbito(arch), errore);
    EXPECT_EQ(primoCodice(arch), errore) << "out of a scope";

    ASSERT_EQ(altrove([&] { return scriviSulPosto(idx, propria); }), 0);
    tenutoAncora();
    EXPECT_EQ(chiaviInUnAmbito(arch), 5);

    ASSERT_EQ(altrove([&] { return truncate(idx.c_str(), 0) == 0 ? 0 : 1; }), 0);
    EXPECT_EQ(aperturaAltrove(arch, 'r', 'm'), EINDICE) << "a fresh open";
    EXPECT_EQ(letturaInUnAmbito(arch), errore);
    EXPECT_EQ(primoCodice(arch), errore) << "out of a scope";
    rilasciaArchivio(arch.c_str());
}

INSTANTIATE_TEST_SUITE_P(Casi, IndiceScrittoTraDueAmbiti, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "senza_sorveglianza" : "sorvegliato");
                         });

// An archive a scope had open twice at once stays kept asleep twice after it, holding no lock:
// the next scope opens it twice again without opening a lock file afresh.
TEST(ArchiviTraDueAmbiti, UnArchivioApertoDueVolteRestaTenutoDueVolte) {
    prova::CartellaProva cartella;
    const std::string arch = cartella.percorso("buste");
    prova::costruisciCon(arch, record("UNO"));
    const auto dueVolte = [&] {
        ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
        const int a = isamoo(arch.c_str(), 'r', 'm');
        const int b = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(a, 0) << get_iserrno();
        ASSERT_GE(b, 0) << get_iserrno();
        Record r = record("");
        EXPECT_EQ(isamrf(a, r.b, 0), 0);
        EXPECT_EQ(prova::codice(r), "UNO");
        EXPECT_EQ(isamrf(b, r.b, 0), 0);
        isamcl(b);
        isamcl(a);
        ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    };
    dueVolte();
    EXPECT_EQ(descrittoriSu(arch + ".idx"), 2);
    EXPECT_EQ(aperturaAltrove(arch, 'u', 'x'), 0) << "no lock held after the scope";
    const ContiAperture prima = contiAperture();
    dueVolte();
    EXPECT_EQ(contiAperture().apertureNuove - prima.apertureNuove, 0);
    EXPECT_EQ(descrittoriSu(arch + ".idx"), 2);

    // Rebuilt meanwhile by another process: both are opened afresh.
    ASSERT_EQ(altrove([&] {
                  prova::costruisciCon(arch, record("DUE"));
                  return 0;
              }),
              0);
    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    const int a = isamoo(arch.c_str(), 'r', 'm');
    EXPECT_EQ(primoCodice(arch), "DUE") << "opened while the other is open";
    if (a >= 0) isamcl(a);
    EXPECT_EQ(primoCodice(arch), "DUE");
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    rilasciaArchivio(arch.c_str());
    EXPECT_EQ(descrittoriSu(arch + ".idx"), 0);
}

// An archive kept asleep that is opened and closed out of a scope goes back to sleep: its lock
// file stays, holding no lock once closed, and the next scope takes it back, or reads the
// archive built anew meanwhile.
TEST(ArchiviTraDueAmbiti, RipresoFuoriDaUnAmbitoTornaADormire) {
    prova::CartellaProva cartella;
    const std::string arch = cartella.percorso("dip");
    prova::costruisciCon(arch, record("UNO"));
    ASSERT_EQ(letturaInUnAmbito(arch), "UNO");
    const int fd = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    EXPECT_EQ(aperturaAltrove(arch, 'u', 'x'), EFLOCKED) << "an open handle holds the archive";
    isamcl(fd);
    EXPECT_EQ(descrittoriSu(arch + ".idx"), 1) << "the lock file stays";
    EXPECT_EQ(aperturaAltrove(arch, 'u', 'x'), 0) << "no lock held once closed";
    const ContiAperture prima = contiAperture();
    EXPECT_EQ(letturaInUnAmbito(arch), "UNO");
    EXPECT_EQ(contiAperture().apertureNuove - prima.apertureNuove, 0);

    EXPECT_EQ(primoCodice(arch), "UNO");
    ASSERT_EQ(altrove([&] {
                  prova::costruisciCon(arch, record("DUE"));
                  return 0;
              }),
              0);
    EXPECT_EQ(letturaInUnAmbito(arch), "DUE");
    EXPECT_EQ(primoCodice(arch), "DUE") << "out of a scope";
    rilasciaArchivio(arch.c_str());
}

// How many records another process finds in the archive (-1 when it cannot open it).
int recordVistiAltrove(const std::string& percorso) {
    Figlio f([&](Figlio&) {
        const int fd = isamoo(percorso.c_str(), 'r', 'm');
        if (fd < 0) return 255;
        Record r = record("");
        int n = 0;
        for (int e = isamrf(fd, r.b, 0); e == 0; e = isamrn(fd, r.b, 0))
            ++n;
        isamcl(fd);
        return n;
    });
    const int n = f.attendi();
    return n == 255 ? -1 : n;
}

// The end of a scope commits the run's writes of every archive, whichever way its connection
// came to the scope: held by a handle opened before the scope and kept open after it, taken back
// asleep from an earlier scope, or opened afresh after another archive's connection left the
// pool between two scopes.
TEST(ArchiviTraDueAmbiti, OgniScritturaDellAmbitoSiConsegnaAllaSuaFine) {
    prova::CartellaProva cartella;
    const std::string tenuto = cartella.percorso("tenuto");
    const std::string dormiente = cartella.percorso("dormiente");
    const std::string lasciato = cartella.percorso("lasciato");
    const std::string nuovo = cartella.percorso("nuovo");
    for (const std::string* a : {&tenuto, &dormiente, &lasciato})
        prova::costruisciCon(*a, record("UNO"));
    const std::string dati = fs::path(tenuto).parent_path().string();
    const int fdTenuto = isamoo(tenuto.c_str(), 'u', 'm');
    ASSERT_GE(fdTenuto, 0) << get_iserrno();
    // A first scope reads the three, so that the next takes them back.
    ASSERT_EQ(iniziaAmbitoCalcolo({dati}), 0);
    Record r = record("");
    EXPECT_EQ(isamrf(fdTenuto, r.b, 0), 0);
    EXPECT_EQ(primoCodice(dormiente), "UNO");
    EXPECT_EQ(primoCodice(lasciato), "UNO");
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    // Its connection closed between the scopes: the next scope does not find it among its own.
    ASSERT_EQ(rilasciaArchivio(lasciato.c_str()), 0);
    prova::costruisciCon(nuovo, record("UNO"));

    ASSERT_EQ(iniziaAmbitoCalcolo({dati}), 0);
    const auto scrivi = [&](int fd, const char* codice) {
        const Record w = record(codice);
        EXPECT_EQ(isamwa(fd, w.b), 0) << codice << " " << get_iserrno();
    };
    scrivi(fdTenuto, "DUE");
    for (const std::string* a : {&dormiente, &lasciato, &nuovo}) {
        const int fd = isamoo(a->c_str(), 'u', 'm');
        ASSERT_GE(fd, 0) << *a << " " << get_iserrno();
        scrivi(fd, "DUE");
        isamcl(fd);
    }
    for (const std::string* a : {&tenuto, &dormiente, &lasciato, &nuovo})
        EXPECT_EQ(recordVistiAltrove(*a), 1) << *a << ": the run's write shows before its end";
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    for (const std::string* a : {&tenuto, &dormiente, &lasciato, &nuovo})
        EXPECT_EQ(recordVistiAltrove(*a), 2) << *a;

    // A scope that only reads, with the handle still open, then one that writes again.
    ASSERT_EQ(iniziaAmbitoCalcolo({dati}), 0);
    EXPECT_EQ(isamrf(fdTenuto, r.b, 0), 0);
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    ASSERT_EQ(iniziaAmbitoCalcolo({dati}), 0);
    scrivi(fdTenuto, "TRE");
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    EXPECT_EQ(recordVistiAltrove(tenuto), 3);
    isamcl(fdTenuto);
    for (const std::string* a : {&tenuto, &dormiente, &lasciato, &nuovo})
        rilasciaArchivio(a->c_str());
}

struct MancanteTraAmbiti {
    const char* nome;
    bool altroProcesso;
    bool cartellaRifatta;  // its folder, held open, deleted and made again with the archive
};

class ArchivioMancanteTraDueAmbiti : public ::testing::TestWithParam<MancanteTraAmbiti> {};

// An archive that scopes asked for and did not find is found by the next scope once it was made
// between the two: by this process or another, or with its folder deleted while something held
// it open, and made again.
TEST_P(ArchivioMancanteTraDueAmbiti, SiTrovaNellAmbitoSeguente) {
    const MancanteTraAmbiti& caso = GetParam();
    prova::CartellaProva radice;
    const std::string cartella = radice.percorso("0007");
    const std::string arch = cartella + "/prestiti";
    prova::costruisciCon(cartella + "/dip", record("DIP"));
    const int tenuta = open(cartella.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(tenuta, 0);
    const std::string manca = "errore " + std::to_string(erroreDaErrno(ENOENT));
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
        EXPECT_EQ(primoCodice(cartella + "/dip"), "DIP");
        EXPECT_EQ(primoCodice(arch), manca);
        EXPECT_EQ(primoCodice(arch), manca);
        ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    }
    const auto crea = [&] {
        if (caso.cartellaRifatta) fs::remove_all(cartella);
        prova::costruisciCon(arch, record("NUOVO"));
        return 0;
    };
    if (caso.altroProcesso)
        ASSERT_EQ(altrove(crea), 0);
    else
        crea();
    EXPECT_EQ(letturaInUnAmbito(arch), "NUOVO");
    rilasciaArchivio(arch.c_str());
    rilasciaArchivio((cartella + "/dip").c_str());
    close(tenuta);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ArchivioMancanteTraDueAmbiti,
    ::testing::Values(MancanteTraAmbiti{"fatto_qui", false, false},
                      MancanteTraAmbiti{"fatto_altrove", true, false},
                      MancanteTraAmbiti{"cartella_rifatta_altrove", true, true}),
    [](const ::testing::TestParamInfo<MancanteTraAmbiti>& i) { return std::string(i.param.nome); });

// Another process dies committing a set of two archives of a folder where ours kept both after a
// scope, and found no diary: the diary it leaves is seen, and the next open takes both archives
// back as they were before the set.
TEST(ArchiviTraDueAmbiti, UnInsiemeInterrottoAltroveSiDisfaPrimaDellaRipresa) {
    // Killed after both commits, before its diary goes: two writes, two commits, then the end.
    // The setting is read once per process, at the first end of a scope; this process only
    // reads, and passes no point.
    setenv("KAL_PROVA_UCCIDI_A", "5", 1);
    prova::CartellaProva cartella;
    const std::string a = cartella.percorso("prima"), b = cartella.percorso("seconda");
    for (const std::string& arch : {a, b})
        prova::costruisciCon(arch, record("X", 0, "00000000", "0", "prima"));
    const auto nota = [](const std::string& arch) {
        const int fd = isamoo(arch.c_str(), 'r', 'm');
        Record r = record("X");
        const bool letto = fd >= 0 && isamrk(fd, r.b, 0) == 0;
        if (fd >= 0) isamcl(fd);
        return letto ? prova::nota(r) : "errore " + std::to_string(get_iserrno());
    };
    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    EXPECT_EQ(nota(a), "prima");
    EXPECT_EQ(nota(b), "prima");
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);

    Figlio altro([&](Figlio& f) {
        if (puntiDiUccisione() != 0) {
            f.diAlPadre('n');  // the setting was read before this test
            return 0;
        }
        f.diAlPadre('s');
        if (iniziaAmbitoCalcolo({cartella.percorso("")}, true) != 0) return 1;
        for (const std::string& arch : {a, b}) {
            const int fd = isamoo(arch.c_str(), 'u', 'm');
            Record r = record("X", 0, "00000000", "0", "dopo");
            if (fd < 0 || isamrw(fd, r.b) != 0) return 2;
            isamcl(fd);
        }
        chiudiAmbitoCalcolo();
        return 3;
    });
    const char ucciso = altro.aspettaDalFiglio();
    if (ucciso == 'n') GTEST_SKIP() << "the kill setting is read once per process";
    ASSERT_EQ(ucciso, 's');
    ASSERT_EQ(altro.attendi(), -1) << "killed";
    ASSERT_TRUE(fs::exists(cartella.percorso("consegna.diario")));

    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    EXPECT_EQ(nota(a), "prima");
    EXPECT_EQ(nota(b), "prima");
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    EXPECT_FALSE(fs::exists(cartella.percorso("consegna.diario")));
    EXPECT_EQ(puntiDiUccisione(), 0);
    unsetenv("KAL_PROVA_UCCIDI_A");
}

// The note of the record "X" of an archive, read in a scope of this process.
std::string notaDiX(const std::string& arch) {
    const int fd = isamoo(arch.c_str(), 'r', 'm');
    Record r = record("X");
    const bool letto = fd >= 0 && isamrk(fd, r.b, 0) == 0;
    if (fd >= 0) isamcl(fd);
    return letto ? prova::nota(r) : "errore " + std::to_string(get_iserrno());
}

// The record "X" of every archive rewritten with the note, committed as one set: 0, or the step
// that failed.
int scriviInsieme(const std::string& cartella, const std::vector<std::string>& archivi,
                  const char* nota) {
    if (iniziaAmbitoCalcolo({cartella}, true) != 0) return 1;
    for (const std::string& arch : archivi) {
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        Record r = record("X", 0, "00000000", "0", nota);
        if (fd < 0 || isamrw(fd, r.b) != 0) return 2;
        isamcl(fd);
    }
    return chiudiAmbitoCalcolo() != 0 ? 3 : 0;
}

// The size of the folder's diary, -1 when there is none.
long long diarioDi(const std::string& cartella) {
    std::error_code e;
    const auto n = fs::file_size(cartella + "/consegna.diario", e);
    return e ? -1 : static_cast<long long>(n);
}

// A process that committed a set keeps its diary, empty, for its next commit; killed between two
// commits, it leaves the empty diary behind: the next open undoes nothing (the set stays whole)
// and the diary goes.
TEST(ArchiviTraDueAmbiti, IlDiarioVuotoDiUnProcessoMortoTraDueConsegneNonDisfaNulla) {
    prova::CartellaProva cartella;
    const std::string a = cartella.percorso("prima"), b = cartella.percorso("seconda");
    for (const std::string& arch : {a, b})
        prova::costruisciCon(arch, record("X", 0, "00000000", "0", "prima"));
    Figlio altro([&](Figlio& f) {
        const int e = scriviInsieme(cartella.percorso(""), {a, b}, "dopo");
        f.diAlPadre(static_cast<char>('0' + e));
        raise(SIGKILL);
        return 4;
    });
    ASSERT_EQ(altro.aspettaDalFiglio(), '0');
    ASSERT_EQ(altro.attendi(), -1) << "killed";
    ASSERT_EQ(diarioDi(cartella.percorso("")), 0) << "the diary kept empty";

    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    EXPECT_EQ(notaDiX(a), "dopo");
    EXPECT_EQ(notaDiX(b), "dopo");
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    EXPECT_EQ(diarioDi(cartella.percorso("")), -1);
}

// This process keeps the empty diary of its own last commit in the folder, and its watch knows
// the folder has no set to undo. Another process, whose archives were open before that diary
// was made, commits a set there and dies before its diary is emptied: it made a diary of its own
// (ours went), so the watch hears of it, and the next open here takes both archives back as
// this process left them. The next commit here makes a diary again.
TEST(ArchiviTraDueAmbiti, UnInsiemeInterrottoAltroveAccantoAlDiarioTenutoQuiSiDisfa) {
    prova::CartellaProva cartella;
    const std::string dir = cartella.percorso("");
    const std::string a = cartella.percorso("prima"), b = cartella.percorso("seconda");
    for (const std::string& arch : {a, b})
        prova::costruisciCon(arch, record("X", 0, "00000000", "0", "prima"));
    // Started before this process passes any point of the kill setting, which the child alone
    // sets: killed after both commits, before its diary is emptied (two writes, two commits, then
    // the end).
    Figlio altro([&](Figlio& f) {
        setenv("KAL_PROVA_UCCIDI_A", "5", 1);
        if (puntiDiUccisione() != 0) {
            f.diAlPadre('n');  // the setting was read before this test
            return 0;
        }
        if (iniziaAmbitoCalcolo({dir}, true) != 0) return 1;
        std::vector<int> fd;
        for (const std::string& arch : {a, b})
            fd.push_back(isamoo(arch.c_str(), 'u', 'm'));
        f.diAlPadre('s');
        if (f.aspettaDalPadre() != 'v') return 2;
        for (const int d : fd) {
            Record r = record("X", 0, "00000000", "0", "loro");
            if (d < 0 || isamrw(d, r.b) != 0) return 3;
            isamcl(d);
        }
        chiudiAmbitoCalcolo();
        return 4;
    });
    const char aperti = altro.aspettaDalFiglio();
    if (aperti == 'n') GTEST_SKIP() << "the kill setting is read once per process";
    ASSERT_EQ(aperti, 's');
    ASSERT_EQ(scriviInsieme(dir, {a, b}, "nostro"), 0);
    ASSERT_EQ(diarioDi(dir), 0) << "the diary kept empty";
    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    EXPECT_EQ(notaDiX(a), "nostro");
    EXPECT_EQ(notaDiX(b), "nostro");
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);

    altro.diAlFiglio('v');
    ASSERT_EQ(altro.attendi(), -1) << "killed";
    ASSERT_GT(diarioDi(dir), 0) << "the diary of the set cut short";

    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    EXPECT_EQ(notaDiX(a), "nostro");
    EXPECT_EQ(notaDiX(b), "nostro");
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    EXPECT_EQ(diarioDi(dir), -1);

    ASSERT_EQ(scriviInsieme(dir, {a, b}, "ancora"), 0);
    EXPECT_EQ(diarioDi(dir), 0);
    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    EXPECT_EQ(notaDiX(a), "ancora");
    EXPECT_EQ(notaDiX(b), "ancora");
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
}

// Past the bound the archives kept longest ago go: the process keeps few lock files open, and
// those of the archives used last are taken again without opening them afresh.
TEST(ArchiviTraDueAmbiti, OltreIlLimiteVannoQuelliTenutiDaPiuTempo) {
    prova::CartellaProva cartella;
    const int massimo = massimoArchiviParcheggiati();
    const int numero = massimo + massimo / 4;
    std::vector<std::string> archivi;
    for (int i = 0; i < numero; ++i) {
        archivi.push_back(cartella.percorso("a" + std::to_string(i)));
        prova::costruisci(archivi.back());
    }
    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    for (const std::string& a : archivi)
        ASSERT_EQ(primoCodice(a), "vuoto");
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    int aperti = 0;
    for (const std::string& a : archivi)
        aperti += descrittoriSu(a + ".idx");
    EXPECT_LE(aperti, massimo);

    ASSERT_EQ(iniziaAmbitoCalcolo({}), 0);
    const ContiAperture prima = contiAperture();
    // The last seven eighths of the bound were kept.
    for (int i = numero - 1; i >= numero - (massimo - massimo / 8); --i)
        ASSERT_EQ(primoCodice(archivi[static_cast<size_t>(i)]), "vuoto");
    const ContiAperture ultimi = contiAperture();
    EXPECT_EQ(ultimi.apertureNuove - prima.apertureNuove, 0);
    EXPECT_EQ(primoCodice(archivi[0]), "vuoto");
    EXPECT_EQ(contiAperture().apertureNuove - ultimi.apertureNuove, 1) << "the first one went";
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    for (const std::string& a : archivi)
        rilasciaArchivio(a.c_str());
}

}  // namespace
}  // namespace kal::isam
