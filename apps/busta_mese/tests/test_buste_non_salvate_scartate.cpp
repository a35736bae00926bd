// A host that computes many payslips without saving them, in one process: the engine holds a few
// of them for their save and drops the oldest past that, writing nothing of it; the save of a
// dropped payslip is refused, the save of one still held registers it whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/installazione.hpp"

namespace {

using namespace kal;
using app::prova::Esecuzione;
using app::prova::RecordArchivi;

// A generated company of 66 clerks whose March 2024 payslips are left to the engine: none is
// stored, so the company's ledger and store hold nothing of March. Clerk 10 leaves on 15 March
// (a termination payslip, refused by the engine); the other 65 are ordinary months.
constexpr int IMPIEGATI = 66;
constexpr int CESSATO = 10;

std::vector<int> impiegatiCheRestano() {
    std::vector<int> v;
    for (int d = 1; d <= IMPIEGATI; ++d)
        if (d != CESSATO) v.push_back(d);
    return v;
}

// `busteDalMotore` false: the sample tool writes every clerk's March payslip, as stored ones.
std::string installa(kal::testing::RadiceTemporanea& radice, bool busteDalMotore = true) {
    const std::string cartella = radice.cartella() + "/campione";
    if (strumenti::creaInstallazioneEsempio(cartella, IMPIEGATI, 0,
                                            busteDalMotore
                                                ? strumenti::BusteEsempio::DaCalcolare
                                                : strumenti::BusteEsempio::Calcolate) != 0)
        return "";
    env::impostaCartellaCorrente(env::percorsoReale("/usr/pag/0001"));
    return env::percorsoReale("/usr/pag/0001");
}

// The archives of the company's payroll folder (a calculation that wrote its log would leave
// the year's log archive there).
std::set<std::string> archiviAzienda(const std::string& cartella) {
    std::set<std::string> nomi;
    for (const auto& f : std::filesystem::directory_iterator(cartella))
        if (f.path().extension() == ".dat") nomi.insert(f.path().stem().string());
    return nomi;
}

// What a save changed, archive by archive: the records it added and those it took away.
struct Cambiamenti {
    std::map<std::string, std::multiset<std::string>> aggiunti, tolti;
    bool operator==(const Cambiamenti&) const = default;
};

Cambiamenti cambiamenti(const RecordArchivi& prima, const RecordArchivi& dopo) {
    Cambiamenti c;
    const auto differenza = [](const RecordArchivi& da, const RecordArchivi& meno,
                               std::map<std::string, std::multiset<std::string>>& esito) {
        for (const auto& [nome, righe] : da) {
            std::multiset<std::string> resto = righe;
            if (auto it = meno.find(nome); it != meno.end())
                for (const std::string& r : it->second)
                    if (auto t = resto.find(r); t != resto.end()) resto.erase(t);
            if (!resto.empty()) esito[nome] = std::move(resto);
        }
    };
    differenza(dopo, prima, c.aggiunti);
    differenza(prima, dopo, c.tolti);
    return c;
}

// A payslip of March 2024 computed by a host of its own with `operazione`, no save, kept for a
// later save.
struct BustaAperta {
    explicit BustaAperta(int dipendente, const char* operazione = "IMM")
        : ospite(&app::prova::rispondiConfermando, true),
          record(app::richiestaNuovaBusta(richiesta(dipendente, operazione),
                                          ospite.handleCallback)) {}
    static app::RichiestaBusta richiesta(int dipendente, const char* operazione) {
        app::RichiestaBusta r{1, dipendente, 2024, 3};
        r.operazione = operazione;
        return r;
    }
    Esecuzione esegui(int32_t (*operazione)(void**, char*)) {
        return app::prova::eseguiCatturando(
            [&] { return operazione(&ospite.puntatoreAmbiente, record.data()); });
    }
    app::OspiteBusta ospite;
    std::vector<char> record;
};

// The March 2024 payslip computed by the front with `operazione`, saved when `salva`.
Esecuzione calcolaAlFront(int dipendente, const char* operazione, bool salva = false) {
    return app::prova::eseguiCatturando([=] {
        app::RichiestaBusta r = BustaAperta::richiesta(dipendente, operazione);
        r.salva = salva;
        return app::calcolaBustaMese(r, stdout);
    });
}

constexpr const char* MESSAGGIO_SCARTATA =
    "Salvataggio della busta non eseguito (busta 03/2024 del dipendente 1): la busta non e' piu' "
    "in memoria, ricalcolarla prima di salvarla.";

// 65 payslips computed and left unsaved in one process (the first and the last by hosts that
// keep them open, the others by the front): every record of every archive of the company stays
// as it was and no archive is added (no log of the year), although the first payslip's
// calculation has been dropped. The first one's save is then refused with its message, and
// neither it nor another operation on that payslip writes anything; computed again, it is held
// once more and saved. The last one's save registers exactly what the same payslip computed and
// saved in one call registers on a fresh copy of the company (every record each archive gains
// or loses).
TEST(BusteNonSalvateScartate, LaBustaScartataNonScriveNullaENonSiSalva) {
    kal::testing::RadiceTemporanea radice;
    const std::string cartella = installa(radice);
    ASSERT_FALSE(cartella.empty());
    const std::vector<int> dipendenti = impiegatiCheRestano();
    ASSERT_EQ(dipendenti.size(), 65u);
    const std::set<std::string> archiviPrima = archiviAzienda(cartella);
    const RecordArchivi prima = app::prova::recordAzienda();

    BustaAperta primo(dipendenti.front());
    const Esecuzione calcolato = primo.esegui(&fnGestioneBusta);
    ASSERT_EQ(calcolato.esito, 0) << calcolato.testo;
    for (std::size_t i = 1; i + 1 < dipendenti.size(); ++i) {
        const Esecuzione e = calcolaAlFront(dipendenti[i], "IMM");
        ASSERT_EQ(e.esito, 0) << dipendenti[i] << "\n" << e.testo;
    }
    BustaAperta ultimo(dipendenti.back());
    ASSERT_EQ(ultimo.esegui(&fnGestioneBusta).esito, 0);
    EXPECT_EQ(archiviAzienda(cartella), archiviPrima);
    EXPECT_EQ(app::prova::diversi(app::prova::recordAzienda(), prima), "");

    const Esecuzione rifiutata = primo.esegui(&fnSalvaBustaPaga);
    EXPECT_EQ(rifiutata.esito, 0) << rifiutata.testo;
    EXPECT_NE(rifiutata.testo.find(MESSAGGIO_SCARTATA), std::string::npos) << rifiutata.testo;
    // Another operation on it (the removal of its statements, of which it has none) finds the
    // archives as they stood: nothing of the dropped calculation is written then either.
    ASSERT_EQ(primo.esegui(&fnCancellaProspetti).esito, 0);
    EXPECT_EQ(archiviAzienda(cartella), archiviPrima);
    EXPECT_EQ(app::prova::diversi(app::prova::recordAzienda(), prima), "");

    ASSERT_EQ(ultimo.esegui(&fnSalvaBustaPaga).esito, -1);
    const Cambiamenti salvataggioDopoScarti = cambiamenti(prima, app::prova::recordAzienda());
    // What its calculation held comes with it: the ledger's accruals, the store record, the log.
    for (const char* archivio : {"buste", "feper", "buscommit", "bustelog2024"})
        EXPECT_TRUE(salvataggioDopoScarti.aggiunti.count(archivio)) << archivio;
    // The month's accruals of a full-time clerk: 160 / 12 = 13.33333 hours of holidays and
    // 104 / 12 = 8.66667 hours of leave.
    ASSERT_TRUE(salvataggioDopoScarti.aggiunti.count("feper"));
    std::multiset<std::string> maturato;
    for (const std::string& r : salvataggioDopoScarti.aggiunti.at("feper"))
        maturato.insert(std::to_string(pds::intero(r.data(), pds::feper::FP_DIPENDENTE)) + " " +
                        pds::lettera(r.data(), pds::feper::FP_FAMIGLIA) + " " +
                        pds::dec(r.data(), pds::feper::FP_QUANTITA).testo(5));
    EXPECT_EQ(maturato, (std::multiset<std::string>{"66 F 13.33333", "66 P 8.66667"}));

    // Computed again, the dropped payslip is held once more and its save goes through.
    ASSERT_EQ(primo.esegui(&fnGestioneBusta).esito, 0);
    EXPECT_EQ(primo.esegui(&fnSalvaBustaPaga).esito, -1);

    kal::testing::RadiceTemporanea copia;
    ASSERT_FALSE(installa(copia).empty());
    const RecordArchivi primaCopia = app::prova::recordAzienda();
    const Esecuzione unaChiamata = calcolaAlFront(dipendenti.back(), "IMM", true);
    ASSERT_EQ(unaChiamata.esito, 0) << unaChiamata.testo;
    EXPECT_TRUE(cambiamenti(primaCopia, app::prova::recordAzienda()) == salvataggioDopoScarti);
}

// A stored payslip computed again for a look ("DIP") and left unsaved while 64 other payslips
// are computed unsaved: the archives stay as they were, the look is dropped and its save
// refused. The stored payslip processed again from the archive and saved ("BIM") afterwards is
// registered: a dropped look at it does not bar a save that computes it again.
TEST(BusteNonSalvateScartate, IlRicalcoloScartatoNonImpedisceLaRielaborazione) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_FALSE(installa(radice).empty());
    const std::vector<int> dipendenti = impiegatiCheRestano();
    const Esecuzione registrata = calcolaAlFront(dipendenti.front(), "IMM", true);
    ASSERT_EQ(registrata.esito, 0) << registrata.testo;
    const RecordArchivi prima = app::prova::recordAzienda();

    BustaAperta primo(dipendenti.front(), "DIP");
    ASSERT_EQ(primo.esegui(&fnGestioneBusta).esito, 0);
    for (std::size_t i = 1; i < dipendenti.size(); ++i) {
        const Esecuzione e = calcolaAlFront(dipendenti[i], "IMM");
        ASSERT_EQ(e.esito, 0) << dipendenti[i] << "\n" << e.testo;
    }
    EXPECT_EQ(app::prova::diversi(app::prova::recordAzienda(), prima), "");
    const Esecuzione rifiutata = primo.esegui(&fnSalvaBustaPaga);
    EXPECT_EQ(rifiutata.esito, 0);
    EXPECT_NE(rifiutata.testo.find(MESSAGGIO_SCARTATA), std::string::npos) << rifiutata.testo;
    EXPECT_EQ(app::prova::diversi(app::prova::recordAzienda(), prima), "");

    const Esecuzione rielaborata = calcolaAlFront(dipendenti.front(), "BIM", true);
    EXPECT_EQ(rielaborata.esito, 0) << rielaborata.testo;
    EXPECT_NE(rielaborata.testo.find("Salvataggio: -1 (busta registrata)"), std::string::npos)
        << rielaborata.testo;
}

}  // namespace
