// Reads, writes and keys as the engines use them, on one small archive with four keys.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "archivio_prova.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/connessione.hpp"
#include "platform/isam/conti_aperture.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/intervalli_lettera.hpp"
#include "platform/isam/isam.hpp"

namespace kal::isam {
namespace {

using prova::Record;
using prova::record;

class Letture : public ::testing::Test {
  protected:
    void SetUp() override {
        arch = cartella.percorso("anagr");
        prova::costruisci(arch);
        fd = isamoo(arch.c_str(), 'u', 'm');
        ASSERT_GE(fd, 0) << get_iserrno();
        // Inserted in this order: equal keys come back in it.
        for (const Record& r :
             {record("A01", 2, "20240105", "10", "uno"), record("A02", 1, "20240103", "-5", "due"),
              record("B01", 2, "20240101", "10", "tre"),
              record("B02", 1, "20240103", "0.5", "quattro"),
              record("C01", 2, "20240102", "-5", "cinque")}) {
            ASSERT_EQ(isamwa(fd, r.b), 0) << get_iserrno();
        }
    }
    void TearDown() override {
        if (fd >= 0) isamcl(fd);
    }
    std::vector<std::string> avanti(int h) {
        std::vector<std::string> v;
        Record r;
        for (int rc = isamrf(h, r.b, 0); rc == 0; rc = isamrn(h, r.b, 0))
            v.push_back(prova::codice(r));
        EXPECT_EQ(get_iserrno(), ENOCURR);
        return v;
    }
    std::vector<std::string> indietro(int h) {
        std::vector<std::string> v;
        Record r;
        for (int rc = isamrl(h, r.b, 0); rc == 0; rc = isamrp(h, r.b, 0))
            v.insert(v.begin(), prova::codice(r));
        EXPECT_EQ(get_iserrno(), ENOCURR);
        return v;
    }

    prova::CartellaProva cartella;
    std::string arch;
    int fd = -1;
};

TEST_F(Letture, PrimoUltimoSuccessivoPrecedenteSuOgniChiave) {
    const std::vector<std::string> ordini[] = {
        {"A01", "A02", "B01", "B02", "C01"},  // code
        {"A02", "B02", "A01", "B01", "C01"},  // group, equal groups in insertion order
        {"B01", "C01", "A02", "B02", "A01"},  // date, then code
        {"A02", "C01", "B02", "A01", "B01"},  // amount (negative first), insertion order
    };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_GE(isamkey(fd, k), 0);
        EXPECT_EQ(avanti(fd), ordini[k]);
        EXPECT_EQ(indietro(fd), ordini[k]);
    }
}

struct CasoLettura {
    int chiave;
    bool maggioreUguale;  // isamrg, else isamrk
    Record cercato;
    const char* trovato;  // null: not found
};

TEST_F(Letture, EsattaEDaChiaveParziale) {
    const CasoLettura casi[] = {
        {0, false, record("B01"), "B01"},
        {0, false, record("B00"), nullptr},
        {0, true, record("B"), "B01"},
        {0, true, record("Z"), nullptr},
        {1, false, record("", 2), "A01"},  // the first of equal keys
        {1, true, record("", 0), "A02"},
        {1, false, record("", 3), nullptr},
        {2, true, record("", 0, "20240103"), "A02"},  // date given, code cleared
        {2, false, record("B02", 0, "20240103"), "B02"},
        {2, true, record("", 0, "20240106"), nullptr},
        {3, false, record("", 0, "00000000", "-5"), "A02"},
        {3, true, record("", 0, "00000000", "0"), "B02"},
    };
    for (const CasoLettura& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << "chiave " << c.chiave << " " << prova::codice(c.cercato));
        ASSERT_GE(isamkey(fd, c.chiave), 0);
        Record r = c.cercato;
        const int rc = c.maggioreUguale ? isamrg(fd, r.b, 0) : isamrk(fd, r.b, 0);
        if (c.trovato == nullptr) {
            EXPECT_EQ(rc, -1);
            EXPECT_EQ(get_iserrno(), ENOREC);
        } else {
            ASSERT_EQ(rc, 0) << get_iserrno();
            EXPECT_EQ(prova::codice(r), c.trovato);
        }
    }
}

TEST_F(Letture, SuccessivoEPrecedenteTraDuplicatiEDopoLaFine) {
    ASSERT_EQ(isamkey(fd, 1), 0);
    Record r = record("", 2);
    ASSERT_EQ(isamrk(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "A01");
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "B01");
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "C01");
    EXPECT_EQ(isamrn(fd, r.b, 0), -1);
    EXPECT_EQ(get_iserrno(), ENOCURR);
    EXPECT_EQ(prova::codice(r), "C01");  // buffer untouched at the end
    // The position stays on the last record read.
    ASSERT_EQ(isamrp(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "B01");
}

TEST_F(Letture, SuccessivoSenzaPosizioneDa131) {
    const int altro = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(altro, 0);
    Record r;
    EXPECT_EQ(isamrn(altro, r.b, 0), -1);
    EXPECT_EQ(get_iserrno(), ENOCURR);
    EXPECT_EQ(isamrp(altro, r.b, 0), -1);
    EXPECT_EQ(get_iserrno(), ENOCURR);
    isamcl(altro);
}

TEST_F(Letture, CambioChiaveProsegueDalRecordCorrente) {
    Record r = record("A02");
    ASSERT_EQ(isamrk(fd, r.b, 0), 0);
    EXPECT_EQ(isamkey(fd, 2), 0);  // answers the key selected before
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "B02");  // after A02 in date order
    EXPECT_EQ(isamkey(fd, 4), -1);
    EXPECT_EQ(get_iserrno(), ENOCHIAVE);
    EXPECT_EQ(isamkey(fd, 0), 2);  // the failed selection changed nothing
}

// A walk over thousands of records reads them ahead in growing blocks: every record comes back
// once, in the key's order, going forwards and backwards, on a key of other key bytes too (the
// group's two against the code's eight), each with its own bytes.
TEST_F(Letture, UnaScorsaLungaRendeOgniRecordInOrdineSuOgniChiave) {
    constexpr int NUOVI = 3000;
    // Inserted out of the codes' order; each group's records come back in this order.
    std::vector<std::pair<int, std::string>> perGruppo;
    for (const auto& [codice, gruppo] : std::initializer_list<std::pair<const char*, int>>{
             {"A01", 2}, {"A02", 1}, {"B01", 2}, {"B02", 1}, {"C01", 2}})
        perGruppo.emplace_back(gruppo, codice);
    for (int i = 0; i < NUOVI; ++i) {
        const int n = (i * 1237) % NUOVI;
        const std::string codice = "R" + std::to_string(10000 + n);
        const Record r = record(codice.c_str(), n % 7, "20240101", "1", codice.c_str());
        ASSERT_EQ(isamwa(fd, r.b), 0) << get_iserrno();
        perGruppo.emplace_back(n % 7, codice);
    }
    std::vector<std::string> perCodice;
    for (const auto& [gruppo, codice] : perGruppo)
        perCodice.push_back(codice);
    std::sort(perCodice.begin(), perCodice.end());
    std::stable_sort(perGruppo.begin(), perGruppo.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> attesiPerGruppo;
    for (const auto& [gruppo, codice] : perGruppo)
        attesiPerGruppo.push_back(codice);

    EXPECT_EQ(avanti(fd), perCodice);
    ASSERT_GE(isamkey(fd, 1), 0);
    EXPECT_EQ(avanti(fd), attesiPerGruppo);
    EXPECT_EQ(indietro(fd), attesiPerGruppo);
    ASSERT_GE(isamkey(fd, 0), 0);
    EXPECT_EQ(indietro(fd), perCodice);
    // Each record read ahead is the one of its key, with every byte of it.
    Record r;
    int letti = 0;
    for (int rc = isamrf(fd, r.b, 0); rc == 0; rc = isamrn(fd, r.b, 0), ++letti)
        if (prova::codice(r).starts_with("R")) {
            ASSERT_EQ(prova::nota(r), prova::codice(r));
            ASSERT_EQ(ldint(r.b + 8), std::stoi(prova::codice(r).substr(1)) % 10000 % 7);
        }
    EXPECT_EQ(letti, NUOVI + 5);
}

TEST_F(Letture, AggiuntaDiChiaveEsistenteDa140ENonCambiaNulla) {
    Record doppio = record("B01", 9, "20991231", "1", "intruso");
    EXPECT_EQ(isamwa(fd, doppio.b), -1);
    EXPECT_EQ(get_iserrno(), EDUPL);
    EXPECT_EQ(get_numrecords(fd), 5);
    Record r = record("B01");
    ASSERT_EQ(isamrk(fd, r.b, 0), 0);
    EXPECT_EQ(prova::nota(r), "tre");
    ASSERT_EQ(isamkey(fd, 1), 0);
    Record g = record("", 9);
    EXPECT_EQ(isamrk(fd, g.b, 0), -1);  // no trace in the other keys either
}

TEST_F(Letture, RiscritturaECancellazioneDiUnRecordMancanteDanno130) {
    Record manca = record("Z99");
    EXPECT_EQ(isamrw(fd, manca.b), -1);
    EXPECT_EQ(get_iserrno(), ENOREC);
    EXPECT_EQ(isamdr(fd, manca.b), -1);
    EXPECT_EQ(get_iserrno(), ENOREC);
    EXPECT_EQ(get_numrecords(fd), 5);
}

TEST_F(Letture, RiscritturaAggiornaLeChiaviECancellazioneLasciaProseguire) {
    Record r = record("B01", 1, "20240101", "10", "nuova");
    ASSERT_EQ(isamrw(fd, r.b), 0) << get_iserrno();
    ASSERT_EQ(isamkey(fd, 1), 0);
    EXPECT_EQ(avanti(fd), (std::vector<std::string>{"A02", "B01", "B02", "A01", "C01"}));
    ASSERT_EQ(isamkey(fd, 0), 1);
    Record a = record("A02");
    ASSERT_EQ(isamrk(fd, a.b, 0), 0);
    ASSERT_EQ(isamdr(fd, a.b), 0);
    ASSERT_EQ(isamrn(fd, a.b, 0), 0);  // the walk goes on after the deleted record
    EXPECT_EQ(prova::codice(a), "B01");
    EXPECT_EQ(prova::nota(a), "nuova");
    EXPECT_EQ(get_numrecords(fd), 4);
}

// The rewrite without the failing add: only where the record is known to be there under its unique
// primary key; everywhere else nothing is done and the caller adds as before.
TEST_F(Letture, RiscritturaSoloDiUnRecordNotoSenzaAggiuntaFallita) {
    Record b = record("B01");
    ASSERT_EQ(isamrk(fd, b.b, 0), 0);
    Record nuova = record("B01", 1, "20240101", "10", "nuova");
    EXPECT_EQ(riscriviSeRegistrato(fd, nuova.b), 0) << get_iserrno();
    Record letto = record("B01");
    ASSERT_EQ(isamrk(fd, letto.b, 0), 0);
    EXPECT_EQ(prova::nota(letto), "nuova");

    // A handle that has read nothing knows nothing, unless it looks the key up.
    const int altro = isamoo(arch.c_str(), 'u', 'm');
    ASSERT_GE(altro, 0);
    Record terza = record("B01", 1, "20240101", "10", "terza");
    EXPECT_EQ(riscriviSeRegistrato(altro, terza.b), 1);
    EXPECT_EQ(riscriviSeRegistrato(altro, terza.b, true), 0);
    Record manca = record("Z99");
    EXPECT_EQ(riscriviSeRegistrato(altro, manca.b, true), 1);
    EXPECT_EQ(get_numrecords(fd), 5);

    // Deleted by another handle since it was read: not there, the add is the caller's.
    Record c = record("C01");
    ASSERT_EQ(isamrk(fd, c.b, 0), 0);
    ASSERT_EQ(isamdr(altro, c.b), 0);
    EXPECT_EQ(riscriviSeRegistrato(fd, c.b), 1);
    EXPECT_EQ(get_numrecords(fd), 4);
    isamcl(altro);

    // Held by another handle: the rewrite's own 141, as after a failed add.
    const int tiene = isamoo(arch.c_str(), 'u', 'a');
    Record t = record("B01");
    ASSERT_EQ(isamrk(tiene, t.b, 0), 0);
    ASSERT_EQ(isamrk(fd, b.b, 0), 0);
    EXPECT_EQ(riscriviSeRegistrato(fd, b.b), -1);
    EXPECT_EQ(get_iserrno(), ELOCKED);
    isamcl(tiene);

    // A handle for reading only does nothing: its add fails as before.
    const int lettura = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_EQ(isamrk(lettura, b.b, 0), 0);
    EXPECT_EQ(riscriviSeRegistrato(lettura, b.b, true), 1);
    isamcl(lettura);
}

TEST_F(Letture, AperturaInSolaLetturaNonScrive) {
    const int r = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(r, 0);
    Record x = record("X01");
    EXPECT_EQ(isamwa(r, x.b), -1);
    EXPECT_EQ(get_iserrno(), ESOLALETTURA);
    isamcl(r);
}

TEST_F(Letture, InformazioniSulleChiavi) {
    int16_t numero[34] = {};
    ASSERT_EQ(ais_indexinfo(fd, numero, -1), 0);
    EXPECT_EQ(numero[0], 4);
    numero[0] = 0;
    ASSERT_EQ(ais_indexinfo(fd, numero, 0), 0);
    EXPECT_EQ(numero[0], 4);
    DescrizioneChiave d{};
    ASSERT_EQ(ais_indexinfo(fd, &d, 1), 0);  // 1 is the primary key
    EXPECT_EQ(d.flag, 0);
    EXPECT_EQ(d.numeroParti, 1);
    EXPECT_EQ(d.parti[0].lunghezza, 8);
    ASSERT_EQ(ais_indexinfo(fd, &d, 4), 0);
    EXPECT_EQ(d.parti[0].tipo, PARTE_DECIMALE);
    EXPECT_EQ(ais_indexinfo(fd, &d, 5), -1);
    EXPECT_EQ(get_iserrno(), ENOCHIAVE);
    EXPECT_EQ(GetRecSize(fd), prova::LUNGHEZZA);
}

TEST_F(Letture, NuovaChiaveSoloConAperturaEsclusiva) {
    const DescrizioneChiave perNota = prova::chiave(true, {{PARTE_CARATTERI, 21, 11}});
    EXPECT_EQ(ais_addindex(fd, &perNota), -1);
    EXPECT_EQ(get_iserrno(), ENONESCLUSIVO);
    EXPECT_EQ(isamoo(arch.c_str(), 'u', 'x'), -1);  // this fixture's handle is open
    EXPECT_EQ(get_iserrno(), EFLOCKED);
    isamcl(fd);
    fd = -1;

    const int x = isamoo(arch.c_str(), 'u', 'x');
    ASSERT_GE(x, 0) << get_iserrno();
    EXPECT_EQ(isamoo(arch.c_str(), 'r', 'm'), -1);  // nothing else opens while 'x' holds it
    EXPECT_EQ(get_iserrno(), EFLOCKED);
    EXPECT_EQ(isamkey(x, 4), -1);
    ASSERT_EQ(ais_addindex(x, &perNota), 0) << get_iserrno();
    // A unique key over values that repeat is refused and leaves the keys as they were.
    const DescrizioneChiave gruppoUnico = prova::chiave(false, {{PARTE_INTERO, 8, 2}});
    EXPECT_EQ(ais_addindex(x, &gruppoUnico), -1);
    EXPECT_EQ(get_iserrno(), EDUPL);
    const DescrizioneChiave fuori = prova::chiave(true, {{PARTE_CARATTERI, 30, 4}});
    EXPECT_EQ(ais_addindex(x, &fuori), -1);
    EXPECT_EQ(get_iserrno(), EDESCRIZIONE);
    isamcl(x);

    fd = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0);
    int16_t numero = 0;
    ASSERT_EQ(ais_indexinfo(fd, &numero, -1), 0);
    EXPECT_EQ(numero, 5);
    ASSERT_EQ(isamkey(fd, 4), 0);
    std::vector<std::string> note;
    Record r;
    for (int rc = isamrf(fd, r.b, 0); rc == 0; rc = isamrn(fd, r.b, 0))
        note.push_back(prova::nota(r));
    EXPECT_EQ(note, (std::vector<std::string>{"cinque", "due", "quattro", "tre", "uno"}));
    Record w = record("D01", 0, "00000000", "0", "zeta");
    const int u = isamoo(arch.c_str(), 'u', 'a');
    ASSERT_EQ(isamwa(u, w.b), 0);  // new records fill the new key too
    isamcl(u);
    ASSERT_EQ(isamrl(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "D01");
}

TEST_F(Letture, DueHandleDelloStessoProcessoSiEscludonoEUnaScorsaSaltaIlRecordTenuto) {
    const int a = isamoo(arch.c_str(), 'u', 'a');
    const int b = isamoo(arch.c_str(), 'u', 'a');
    Record r = record("A02");
    ASSERT_EQ(isamrk(a, r.b, 0), 0);
    Record w;
    ASSERT_EQ(isamrf(b, w.b, 0), 0);
    EXPECT_EQ(prova::codice(w), "A01");
    EXPECT_EQ(isamrn(b, w.b, 0), -1);
    EXPECT_EQ(get_iserrno(), ELOCKED);
    EXPECT_EQ(prova::codice(w), "A01");
    ASSERT_EQ(isamrn(b, w.b, 0), 0);  // the cursor stood on the held record
    EXPECT_EQ(prova::codice(w), "B01");
    isamcl(a);
    isamcl(b);
}

// A record read under its automatic lock and rewritten: with its keys as they were only the
// record changes; a changed key moves the record in that key's order; another primary key
// names another record, here none.
TEST_F(Letture, RiscritturaDelRecordTenutoConESenzaCambioDiChiavi) {
    const int a = isamoo(arch.c_str(), 'u', 'a');
    ASSERT_GE(a, 0) << get_iserrno();
    Record r = record("B01");
    ASSERT_EQ(isamrk(a, r.b, 0), 0);
    std::memcpy(r.b + 21, "riscritta  ", 11);
    ASSERT_EQ(isamrw(a, r.b), 0) << get_iserrno();
    ASSERT_EQ(isamrk(a, r.b, 0), 0);
    EXPECT_EQ(prova::nota(r), "riscritta");
    Record nuovo = record("B01", 1, "20240101", "10", "gruppo uno");
    ASSERT_EQ(isamrw(a, nuovo.b), 0) << get_iserrno();
    ASSERT_EQ(isamkey(fd, 1), 0);
    EXPECT_EQ(avanti(fd), (std::vector<std::string>{"A02", "B01", "B02", "A01", "C01"}));
    ASSERT_EQ(isamkey(fd, 0), 1);
    Record letto = record("B01");
    ASSERT_EQ(isamrk(fd, letto.b, 0), 0);
    EXPECT_EQ(prova::nota(letto), "gruppo uno");
    ASSERT_EQ(isamrk(a, r.b, 0), 0);
    Record altro = record("Z09", 2, "20240101", "10", "altro");
    EXPECT_EQ(isamrw(a, altro.b), -1);
    EXPECT_EQ(get_iserrno(), ENOREC);
    EXPECT_EQ(get_numrecords(fd), 5);
    isamcl(a);
}

TEST_F(Letture, LaChiusuraLasciaIlRecordAncheSeAltriHandleRestanoAperti) {
    const int a = isamoo(arch.c_str(), 'u', 'a');
    Record r = record("A02");
    ASSERT_EQ(isamrk(a, r.b, 0), 0);
    isamcl(a);  // the fixture's handle keeps the archive open
    const int b = isamoo(arch.c_str(), 'u', 'a');
    EXPECT_EQ(isamrk(b, r.b, 0), 0) << get_iserrno();
    isamcl(b);
}

// The statements the record manager starts, counted by its observer.
int esecuzioni = 0;
void contaEsecuzioni(sqlite3_stmt*, bool prosegue) {
    if (!prosegue) ++esecuzioni;
}

// A walk that finds its record again by key after each step (as a walk does once other reads
// may have moved its handle) goes on from that record: with nothing in between, after a rewrite
// or a delete of the next record by another handle, after an add just past the record.
TEST_F(Letture, UnaScorsaCheRileggeIlSuoRecordProsegueDaEsso) {
    struct Caso {
        const char* nome;
        int (*rilettura)(int, char*, int);
        const char* dopo;  // the record after which the other handle acts
        int azione;        // 0 nothing, 1 rewrite of the next, 2 delete of the next, 3 add
        std::vector<std::string> attesi;
        // Undisturbed, the statements started: the walk's five records in two (two records, then
        // up to four more), one more that finds the end, and the reads again that cannot be
        // answered from the handle (an exact read of its own record, the archive unchanged, can).
        int esecuzioni = -1;
    };
    const Caso casi[] = {
        {"esatta", isamrk, "A01", 0, {"A01", "A02", "B01", "B02", "C01"}, 3},
        {"da chiave", isamrg, "A01", 0, {"A01", "A02", "B01", "B02", "C01"}, 3 + 5},
        {"riscrittura", isamrk, "A02", 1, {"A01", "A02", "B01*", "B02", "C01"}},
        {"cancellazione", isamrk, "A02", 2, {"A01", "A02", "B02", "C01"}},
        {"aggiunta", isamrg, "A02", 3, {"A01", "A02", "A03*", "B01", "B02", "C01"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProva altra;
        const std::string percorso = altra.percorso("anagr");
        prova::costruisci(percorso);
        const int h = isamoo(percorso.c_str(), 'u', 'm');
        const int w = isamoo(percorso.c_str(), 'u', 'm');
        ASSERT_GE(h, 0);
        ASSERT_GE(w, 0);
        for (const char* codice : {"A01", "A02", "B01", "B02", "C01"}) {
            Record r = record(codice, 2, "20240101", "1", "prima");
            ASSERT_EQ(isamwa(w, r.b), 0) << get_iserrno();
        }
        std::vector<std::string> letti;
        Record r;
        esecuzioni = 0;
        impostaOsservatoreIstruzioni(contaEsecuzioni);
        for (int rc = isamrf(h, r.b, 0); rc == 0; rc = isamrn(h, r.b, 0)) {
            letti.push_back(prova::codice(r) + (prova::nota(r) == "dopo" ? "*" : ""));
            if (prova::codice(r) == c.dopo && c.azione != 0) {
                Record altro = record(c.azione == 3 ? "A03" : "B01", 2, "20240101", "1", "dopo");
                const int esito = c.azione == 1   ? isamrw(w, altro.b)
                                  : c.azione == 2 ? isamdr(w, altro.b)
                                                  : isamwa(w, altro.b);
                ASSERT_EQ(esito, 0) << get_iserrno();
            }
            Record chiave = r;
            ASSERT_EQ(c.rilettura(h, chiave.b, 0), 0) << get_iserrno();
            ASSERT_EQ(prova::codice(chiave), prova::codice(r));
        }
        impostaOsservatoreIstruzioni(nullptr);
        EXPECT_EQ(get_iserrno(), ENOCURR);
        EXPECT_EQ(letti, c.attesi);
        if (c.esecuzioni >= 0) {
            EXPECT_EQ(esecuzioni, c.esecuzioni);
        }
        isamcl(w);
        isamcl(h);
    }
}

// On a key with duplicates an exact read finds the first record of its key: the walk goes on
// from there, not from the record it stood on.
TEST_F(Letture, LetturaEsattaTraDuplicatiSpostaLaScorsaSulPrimo) {
    ASSERT_EQ(isamkey(fd, 1), 0);
    Record r;
    ASSERT_EQ(isamrf(fd, r.b, 0), 0);
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    ASSERT_EQ(prova::codice(r), "B02");
    ASSERT_EQ(isamrk(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "A02");
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "B02");
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "A01");
}

// The deletes stepped, counted by the record manager's observer.
int cancellazioni = 0;
void contaCancellazioni(sqlite3_stmt* st, bool prosegue) {
    if (!prosegue && std::string_view(sqlite3_sql(st)).starts_with("DELETE")) ++cancellazioni;
}

// A range delete takes every record whose selected key starts with the buffer's leading parts,
// in one statement, and no other; the walk goes on past the range.
TEST_F(Letture, CancellazioneDiUnIntervalloDiChiaveInUnaSolaIstruzione) {
    struct Caso {
        const char* nome;
        int chiave;
        Record r;
        int parti;
        std::vector<std::string> restano;  // by code
    };
    const Caso casi[] = {
        {"una data", 2, record("", 0, "20240103"), 1, {"A01", "B01", "C01"}},
        {"data e codice", 2, record("A02", 0, "20240103"), 2, {"A01", "B01", "B02", "C01"}},
        {"un gruppo tra duplicati", 1, record("", 2), 1, {"A02", "B02"}},
        {"data senza record", 2, record("", 0, "20240104"), 1, {"A01", "A02", "B01", "B02", "C01"}},
        {"codice mancante", 0, record("Z99"), 1, {"A01", "A02", "B01", "B02", "C01"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProva altra;
        const std::string percorso = altra.percorso("anagr");
        prova::costruisci(percorso);
        const int h = isamoo(percorso.c_str(), 'u', 'm');
        ASSERT_GE(h, 0);
        Record r;
        for (int rc = isamrf(fd, r.b, 0); rc == 0; rc = isamrn(fd, r.b, 0))
            ASSERT_EQ(isamwa(h, r.b), 0) << get_iserrno();
        ASSERT_GE(isamkey(h, c.chiave), 0);
        cancellazioni = 0;
        impostaOsservatoreIstruzioni(contaCancellazioni);
        EXPECT_EQ(cancellaIntervallo(h, c.r.b, c.parti), 0) << get_iserrno();
        impostaOsservatoreIstruzioni(nullptr);
        // None when the range holds no record.
        EXPECT_EQ(cancellazioni, c.restano.size() < 5 ? 1 : 0);
        ASSERT_GE(isamkey(h, 0), 0);
        EXPECT_EQ(avanti(h), c.restano);
        isamcl(h);
    }
    // The walk stood on the first record of the range: it goes on with the record after it.
    ASSERT_GE(isamkey(fd, 2), 0);
    Record a = record("", 0, "20240103");
    ASSERT_EQ(isamrg(fd, a.b, 0), 0);
    ASSERT_EQ(prova::codice(a), "A02");
    ASSERT_EQ(cancellaIntervallo(fd, a.b, 1), 0) << get_iserrno();
    ASSERT_EQ(isamrn(fd, a.b, 0), 0);
    EXPECT_EQ(prova::codice(a), "A01");
    EXPECT_EQ(get_numrecords(fd), 3);
}

// A key part of all 0xff bytes (the highest group) has no key past it: the range runs to the end.
TEST_F(Letture, CancellazioneDellIntervalloPiuAltoDellaChiave) {
    for (const char* codice : {"D01", "D02"}) {
        Record alto = record(codice, 32767);
        ASSERT_EQ(isamwa(fd, alto.b), 0) << get_iserrno();
    }
    ASSERT_GE(isamkey(fd, 1), 0);
    Record g = record("", 32767);
    ASSERT_EQ(cancellaIntervallo(fd, g.b, 1), 0) << get_iserrno();
    ASSERT_GE(isamkey(fd, 0), 0);
    EXPECT_EQ(avanti(fd), (std::vector<std::string>{"A01", "A02", "B01", "B02", "C01"}));
}

// A record of the range held by another handle refuses the whole delete with 141, in a run as
// outside one, and nothing goes; the handle's own held record does not stop it. Parts outside the
// key and a handle for reading only are refused.
TEST_F(Letture, CancellazioneDiUnIntervalloConUnRecordTenutoNonCancellaNulla) {
    ASSERT_GE(isamkey(fd, 2), 0);
    Record d = record("", 0, "20240103");
    EXPECT_EQ(cancellaIntervallo(fd, d.b, 0), -1);
    EXPECT_EQ(get_iserrno(), EARGOMENTO);
    EXPECT_EQ(cancellaIntervallo(fd, d.b, 3), -1);
    EXPECT_EQ(get_iserrno(), EARGOMENTO);
    const int lettore = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(isamkey(lettore, 2), 0);
    EXPECT_EQ(cancellaIntervallo(lettore, d.b, 1), -1);
    EXPECT_EQ(get_iserrno(), ESOLALETTURA);
    isamcl(lettore);

    const int tiene = isamoo(arch.c_str(), 'u', 'a');
    ASSERT_GE(tiene, 0);
    Record b = record("B02");
    ASSERT_EQ(isamrk(tiene, b.b, 0), 0);
    for (const bool corsa : {false, true}) {
        SCOPED_TRACE(corsa);
        if (corsa) {
            ASSERT_EQ(iniziaAmbitoCalcolo({cartella.percorso("")}), 0);
        }
        EXPECT_EQ(cancellaIntervallo(fd, d.b, 1), -1);
        EXPECT_EQ(get_iserrno(), ELOCKED);
        if (corsa) {
            ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
        }
        EXPECT_EQ(get_numrecords(fd), 5);
    }
    ASSERT_GE(isamkey(tiene, 2), 0);
    EXPECT_EQ(cancellaIntervallo(tiene, d.b, 1), 0) << get_iserrno();
    EXPECT_EQ(get_numrecords(fd), 3);
    isamcl(tiene);
}

// An archive whose first key begins with a kind (the code's first two bytes), then the period (the
// group) and the code, filled with kinds of three letters over two periods: its handle for
// updating, -1 when it could not be built.
int apriTipi(const std::string& percorso) {
    const DescrizioneChiave chiavi[] = {
        prova::chiave(false,
                      {{PARTE_CARATTERI, 0, 2}, {PARTE_INTERO, 8, 2}, {PARTE_CARATTERI, 0, 8}}),
        prova::chiave(true, {{PARTE_INTERO, 8, 2}}),
    };
    if (ais_build(percorso.c_str(), prova::LUNGHEZZA, 0, chiavi, 2, 'C') != 0) return -1;
    const int fd = isamoo(percorso.c_str(), 'u', 'm');
    for (const Record& r : {record("DC1", 1), record("DP1", 1), record("DC2", 2), record("RC1", 1),
                            record("RP1", 2), record("EC1", 1), record("DZ1", 1)})
        if (fd < 0 || isamwa(fd, r.b) != 0) return -1;
    return fd;
}

// The codes of the archive, in the order of its first key.
std::vector<std::string> codiciPerTipo(int fd) {
    std::vector<std::string> v;
    Record r;
    EXPECT_GE(isamkey(fd, 0), 0);
    for (int rc = isamrf(fd, r.b, 0); rc == 0; rc = isamrn(fd, r.b, 0))
        v.push_back(prova::codice(r));
    return v;
}

class LettereDiTipo : public ::testing::Test {
  protected:
    void SetUp() override {
        arch = cartella.percorso("tipi");
        fd = apriTipi(arch);
        ASSERT_GE(fd, 0) << get_iserrno();
    }
    void TearDown() override {
        if (fd >= 0) isamcl(fd);
    }
    prova::CartellaProva cartella;
    std::string arch;
    int fd = -1;
};

// The records of the letters' kinds and of the buffer's period go, in one statement, whatever
// the kind's second byte; no other record goes.
TEST_F(LettereDiTipo, CancellaIlPeriodoDeiTipiDiOgniLetteraInUnaSolaIstruzione) {
    struct Caso {
        const char* nome;
        const char* lettere;
        int periodo;
        int parti;
        std::vector<std::string> restano;
    };
    const Caso casi[] = {
        {"tre tipi di una lettera", "D", 1, 2, {"DC2", "EC1", "RC1", "RP1"}},
        {"due lettere", "DR", 2, 2, {"DC1", "DP1", "DZ1", "EC1", "RC1"}},
        {"lettera senza record", "X", 1, 2, {"DC1", "DC2", "DP1", "DZ1", "EC1", "RC1", "RP1"}},
        {"periodo senza record", "DRE", 3, 2, {"DC1", "DC2", "DP1", "DZ1", "EC1", "RC1", "RP1"}},
        {"ogni periodo", "R", 0, 1, {"DC1", "DC2", "DP1", "DZ1", "EC1"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::CartellaProva altra;
        const int h = apriTipi(altra.percorso("tipi"));
        ASSERT_GE(h, 0) << get_iserrno();
        ASSERT_GE(isamkey(h, 0), 0);
        Record r = record("", c.periodo);
        cancellazioni = 0;
        impostaOsservatoreIstruzioni(contaCancellazioni);
        EXPECT_EQ(cancellaIntervalliPerLettera(h, r.b, c.parti, c.lettere), 0) << get_iserrno();
        impostaOsservatoreIstruzioni(nullptr);
        // None when the ranges hold no record.
        EXPECT_EQ(cancellazioni, c.restano.size() < 7 ? 1 : 0);
        EXPECT_EQ(codiciPerTipo(h), c.restano);
        isamcl(h);
    }
}

// A walk standing on a record that goes on with the record after it.
TEST_F(LettereDiTipo, LaLetturaProsegueDopoIRecordCancellati) {
    ASSERT_GE(isamkey(fd, 0), 0);
    Record r = record("DP1", 1);
    ASSERT_EQ(isamrk(fd, r.b, 0), 0);
    ASSERT_EQ(cancellaIntervalliPerLettera(fd, r.b, 2, "D"), 0) << get_iserrno();
    EXPECT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::codice(r), "EC1");
    EXPECT_EQ(get_numrecords(fd), 4);
}

// A record of the ranges held by another handle refuses every letter's delete with 141, in a run
// as outside one; a key that does not begin with a text part, parts outside the key and a handle
// for reading only are refused.
TEST_F(LettereDiTipo, UnRecordTenutoNonFaCancellareNulla) {
    Record r = record("", 1);
    ASSERT_GE(isamkey(fd, 1), 0);
    EXPECT_EQ(cancellaIntervalliPerLettera(fd, r.b, 1, "D"), -1);
    EXPECT_EQ(get_iserrno(), EARGOMENTO);
    ASSERT_GE(isamkey(fd, 0), 0);
    for (const int parti : {0, 4}) {
        EXPECT_EQ(cancellaIntervalliPerLettera(fd, r.b, parti, "D"), -1);
        EXPECT_EQ(get_iserrno(), EARGOMENTO);
    }
    const int lettore = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(isamkey(lettore, 0), 0);
    EXPECT_EQ(cancellaIntervalliPerLettera(lettore, r.b, 2, "D"), -1);
    EXPECT_EQ(get_iserrno(), ESOLALETTURA);
    isamcl(lettore);

    const int tiene = isamoo(arch.c_str(), 'u', 'a');
    ASSERT_GE(tiene, 0);
    Record tenuto = record("EC1", 1);
    ASSERT_EQ(isamrk(tiene, tenuto.b, 0), 0);
    for (const bool corsa : {false, true}) {
        SCOPED_TRACE(corsa);
        if (corsa) {
            ASSERT_EQ(iniziaAmbitoCalcolo({cartella.percorso("")}), 0);
        }
        EXPECT_EQ(cancellaIntervalliPerLettera(fd, r.b, 2, "DE"), -1);
        EXPECT_EQ(get_iserrno(), ELOCKED);
        if (corsa) {
            ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
        }
        EXPECT_EQ(get_numrecords(fd), 7);
    }
    ASSERT_GE(isamkey(tiene, 0), 0);
    EXPECT_EQ(cancellaIntervalliPerLettera(tiene, r.b, 2, "DE"), 0) << get_iserrno();
    EXPECT_EQ(get_numrecords(fd), 3);
    isamcl(tiene);
}

TEST(Apertura, OgniCombinazioneDiLettereAncheComeNumeri) {
    prova::CartellaProva cartella;
    const std::string arch = cartella.percorso("combi");
    prova::costruisci(arch);
    const int combinazioni[][2] = {{'r', 'm'}, {'r', 'a'}, {'r', 'x'}, {'u', 'm'},
                                   {'u', 'a'}, {'u', 'x'}, {114, 109}, {117, 97}};
    for (const auto& c : combinazioni) {
        const int fd = isamoo(arch.c_str(), c[0], c[1]);
        EXPECT_GE(fd, 0) << char(c[0]) << char(c[1]) << " " << get_iserrno();
        if (fd >= 0) isamcl(fd);
    }
    EXPECT_EQ(isamoo(arch.c_str(), 'w', 'm'), -1);
    EXPECT_EQ(get_iserrno(), EMODO);
    EXPECT_EQ(isamoo(arch.c_str(), 'r', 'z'), -1);
    EXPECT_EQ(get_iserrno(), EMODO);
    // ais_open takes the archive for update whatever its mode letter.
    const int t = ais_open(arch.c_str(), 'C');
    ASSERT_GE(t, 0);
    EXPECT_EQ(ais_close(t), 0);
}

TEST(Apertura, ArchivioMancanteDa2) {
    prova::CartellaProva cartella;
    const std::string arch = cartella.percorso("manca");
    EXPECT_EQ(isamoo(arch.c_str(), 'r', 'm'), -1);
    EXPECT_EQ(get_iserrno(), ENOENT_ARCHIVIO);
    EXPECT_EQ(ais_open(arch.c_str(), 67), -1);
    prova::costruisci(arch);
    std::filesystem::remove(arch + ".idx");
    EXPECT_EQ(isamoo(arch.c_str(), 'r', 'm'), -1);
    EXPECT_EQ(get_iserrno(), ENOENT_ARCHIVIO);
}

TEST(Apertura, HandlePiccoliERiusati) {
    prova::CartellaProva cartella;
    const std::string arch = cartella.percorso("handle");
    prova::costruisci(arch);
    const int a = isamoo(arch.c_str(), 'r', 'm');
    const int b = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_LT(b, 32768);
    EXPECT_EQ(isamcl(a), 0);
    EXPECT_EQ(isamcl(a), -1);
    EXPECT_EQ(get_iserrno(), EHANDLE);
    const int c = isamoo(arch.c_str(), 'r', 'm');
    EXPECT_EQ(c, a);
    isamcl(b);
    isamcl(c);
    Record r;
    EXPECT_EQ(isamrf(12345, r.b, 0), -1);
    EXPECT_EQ(get_iserrno(), EHANDLE);
}

// An archive opened again and again in a run scope is opened once and connected to once; after
// the scope its next open takes again the sidecar and the connection kept by the process. The
// counts are what the benches report as a run's fixed cost.
TEST(Apertura, LaCorsaApreUnaVoltaEIlProcessoTieneLaConnessione) {
    prova::CartellaProva cartella;
    const std::string arch = cartella.percorso("corsa");
    const ContiAperture inizio = contiAperture();
    prova::costruisci(arch);
    ASSERT_EQ(iniziaAmbitoCalcolo({cartella.percorso("")}), 0);
    for (int volta = 0; volta < 3; ++volta) {
        const int fd = isamoo(arch.c_str(), 'r', 'm');
        ASSERT_GE(fd, 0) << get_iserrno();
        isamcl(fd);
    }
    ASSERT_EQ(chiudiAmbitoCalcolo(), 0);
    const ContiAperture corsa = contiAperture();
    EXPECT_EQ(corsa.costruzioni - inizio.costruzioni, 1);
    EXPECT_EQ(corsa.apertureNuove - inizio.apertureNuove, 1);
    EXPECT_EQ(corsa.connessioniNuove - inizio.connessioniNuove, 1);
    const int fd = isamoo(arch.c_str(), 'r', 'm');
    ASSERT_GE(fd, 0) << get_iserrno();
    isamcl(fd);
    const ContiAperture dopo = contiAperture();
    EXPECT_EQ(dopo.apertureNuove - corsa.apertureNuove, 0);
    EXPECT_EQ(dopo.connessioniNuove - corsa.connessioniNuove, 0);
    rilasciaArchivio(arch.c_str());
}

// A company's archive keeps the log and the syncs that let it survive a crash of the machine; an
// archive of the work folder keeps the log (other processes read it beside the writer) but is
// never synced, as it is built again at its next use. Both when built afresh and when built from
// the kept image of its description.
TEST(Apertura, LArchivioDiLavoroNonSincronizzaQuelloDellAziendaSi) {
    prova::CartellaProva azienda, lavoro;
    env::impostaImpostazione("HOME", lavoro.percorso(""));
    const auto impostazioni = [](const std::string& arch) {
        const int fd = isamoo(arch.c_str(), 'u', 'm');
        EXPECT_GE(fd, 0) << get_iserrno();
        struct stat st {};
        EXPECT_EQ(stat((arch + ".dat").c_str(), &st), 0);
        std::string viste;
        if (Connessione* c = trovaConnessione(st.st_dev, st.st_ino)) {
            for (const char* p : {"PRAGMA journal_mode", "PRAGMA synchronous"}) {
                sqlite3_stmt* s = nullptr;
                if (sqlite3_prepare_v2(c->db(), p, -1, &s, nullptr) == SQLITE_OK &&
                    sqlite3_step(s) == SQLITE_ROW)
                    viste +=
                        reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) + std::string(" ");
                sqlite3_finalize(s);
            }
        }
        isamcl(fd);
        rilasciaArchivio(arch.c_str());
        return viste;
    };
    for (int volta = 0; volta < 2; ++volta) {
        const std::string ditta = azienda.percorso("ditta" + std::to_string(volta));
        const std::string tmp = lavoro.percorso("tmp" + std::to_string(volta));
        prova::costruisci(ditta);
        prova::costruisci(tmp);
        EXPECT_EQ(impostazioni(ditta), "wal 1 ") << "volta " << volta;
        EXPECT_EQ(impostazioni(tmp), "wal 0 ") << "volta " << volta;
    }
    env::ricaricaImpostazioni();
}

TEST(ChiavePrimariaConDuplicati, RiscritturaSulRecordLettoPerUltimoAltrimentiSulPrimo) {
    prova::CartellaProva cartella;
    const std::string arch = cartella.percorso("dup");
    const DescrizioneChiave d = prova::chiave(true, {{PARTE_CARATTERI, 0, 8}});
    ASSERT_EQ(ais_build(arch.c_str(), prova::LUNGHEZZA, 0, &d, 1, 'C'), 0);
    const int fd = isamoo(arch.c_str(), 'u', 'm');
    for (const char* n : {"primo", "secondo"}) {
        Record r = record("K", 0, "00000000", "0", n);
        ASSERT_EQ(isamwa(fd, r.b), 0);
    }
    Record r = record("K");
    ASSERT_EQ(isamrk(fd, r.b, 0), 0);
    ASSERT_EQ(isamrn(fd, r.b, 0), 0);
    EXPECT_EQ(prova::nota(r), "secondo");
    Record nuovo = record("K", 0, "00000000", "0", "nuovo");
    ASSERT_EQ(isamrw(fd, nuovo.b), 0);
    // Another handle has read nothing: its rewrite goes to the first with that key.
    const int altro = isamoo(arch.c_str(), 'u', 'm');
    Record altroNuovo = record("K", 0, "00000000", "0", "altro");
    ASSERT_EQ(isamrw(altro, altroNuovo.b), 0);
    std::vector<std::string> note;
    for (int rc = isamrf(fd, r.b, 0); rc == 0; rc = isamrn(fd, r.b, 0))
        note.push_back(prova::nota(r));
    EXPECT_EQ(note, (std::vector<std::string>{"altro", "nuovo"}));
    // A key that allows duplicates is never taken for the record's own: the add is the caller's.
    ASSERT_EQ(isamrk(fd, r.b, 0), 0);
    EXPECT_EQ(riscriviSeRegistrato(fd, r.b, true), 1);
    isamcl(altro);
    isamcl(fd);
}

// The benchmarks replay a run's statements where the run opened its archives and committed: the
// observer hears each new connection once, by its .dat file (a second handle of the same file
// shares it), and each commit of the process's connections.
std::vector<std::pair<EventoArchivi, std::string>> eventiArchivi;
void registraEventoArchivi(EventoArchivi e, const char* file) {
    eventiArchivi.emplace_back(e, file != nullptr ? file : "");
}

TEST(OsservatoreArchivi, SenteLeConnessioniNuoveELeConsegne) {
    prova::CartellaProva cartella;
    const std::string arch = cartella.percorso("anagr");
    prova::costruisci(arch);
    ASSERT_EQ(rilasciaArchivio(arch.c_str()), 0);
    eventiArchivi.clear();
    impostaOsservatoreArchivi(registraEventoArchivi);
    const int h = isamoo(arch.c_str(), 'u', 'm');
    const int w = isamoo(arch.c_str(), 'u', 'm');
    ASSERT_GE(h, 0);
    ASSERT_GE(w, 0);
    const int esito = consegnaTutte();
    impostaOsservatoreArchivi(nullptr);
    EXPECT_EQ(esito, 0);
    const std::vector<std::pair<EventoArchivi, std::string>> attesi = {
        {EventoArchivi::Apertura, arch + ".dat"}, {EventoArchivi::Consegna, ""}};
    EXPECT_EQ(eventiArchivi, attesi);
    isamcl(w);
    isamcl(h);
}

}  // namespace
}  // namespace kal::isam
