/*
 * Runs fnCostruisciRecordMtele against small indexed archives created for each test and checks the
 * return code, the "RP" buffer it fills, the section flags it sets and the companion records it
 * leaves on disk. The fixture holds the current June 2024 declaration in memory; a test then
 * stores a payslip and, for the reference month, either that month's own records, a set carried by
 * an earlier declaration, or nothing. These three setups lead to three different sources for the
 * result, and the planted values differ so that an assertion shows which one was used. Records
 * must be stored before the build call, which reads them back by key. The last test needs no
 * archives and exercises the hire and termination dates on plain buffers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/record_mtele_precedente.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/sezioni_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"

namespace {

using namespace kal;
using namespace kal::filing;
using kal::filing::prova_anagrafica::FixturePaghe;
using kal::testing::aggiungiRecord;
using kal::testing::CostruttoreRecord;
using kal::testing::creaArchivio;

// Position and worker go into each key made by the local recordTele, so a key rebuilt later from
// year, month and numbers alone finds the record stored earlier.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 5;

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;

void impostaIntero(std::string& r, const pds::Campo& campo, int valore, int ripetizione = 0) {
    pds::setIntero(r.data(), campo, valore, ripetizione);
}
using kal::testing::importo;

using kal::testing::impostaDecimale;

void impostaTesto(std::string& r, const pds::Campo& campo, std::string_view valore,
                  int ripetizione = 0) {
    // For a repeated field, ripetizione is the zero-based occurrence. The section flags of tele_r
    // are numbered from 40, so flag 63 is written at occurrence 63 - 40 = 23.
    pds::setTesto(r.data(), campo, valore, ripetizione);
}
using kal::testing::testo;

// The key of the "DP" record of an mtele record: its key with 'P' as the second letter.
std::string chiaveDP(std::string m) {
    // The argument is a copy, so the caller's current record keeps its own type. Cutting at the
    // end of MT_PROGRESSIVO leaves the key alone, which is enough for leggi to search with.
    pds::posto(m.data(), mt::MT_TIPO)[1] = 'P';
    return m.substr(0, static_cast<std::size_t>(mt::MT_PROGRESSIVO.fine()));
}

// The payslip's key on a companion record of the same key layout (letter, year, employee, month,
// kind, number).
void chiaveBusta(char* r, const std::string& busta,
                 std::initializer_list<std::pair<const pds::Campo*, const char*>> tipo,
                 std::initializer_list<const pds::Campo*> campi) {
    // An empty list leaves the record's type letter as it is; the evcigbs record relies on this to
    // keep the "A" its builder wrote.
    for (const auto& [campo, lettera] : tipo)
        pds::setTesto(r, *campo, lettera);
    // The destination fields are paired with these by position, so callers must list year,
    // employee, month, kind and number in this order, and no more than five of them.
    const pds::Campo* sorgenti[] = {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE,
                                    &bu::BU_NUMERO};
    int i = 0;
    for (const pds::Campo* c : campi) {
        // The bytes are copied raw, with no conversion, using the destination's length. This gives
        // an equal key only because the paired fields share width and encoding.
        std::memcpy(pds::posto(r, *c), pds::posto(busta.data(), *sorgenti[i]), c->lunghezza);
        ++i;
    }
}

std::string recordTele(const char* archivio, const char* tipo, int anno, int mese,
                       int progressivoR = 0, int terzo = 0) {
    // progressivoR and terzo stay 0 for the mtele records, while the tele_r, tele_p and tele_s
    // calls pass the numbers that tell records of one month apart.
    return prova::recordTele(archivio, tipo, anno, mese, POSIZIONE, LAVORATORE, 1, progressivoR,
                             terzo);
}

// The record of `archivio` with the key of `chiave` (its first `lunghezza` bytes), or empty.
std::string leggi(const char* archivio, const std::string& chiave) {
    isam::ArchivioAperto a(std::string("/usr/lav/0001/") + archivio, 'r', 'm');
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    // The caller may pass a bare key or a whole record; the smaller of the two sizes is copied,
    // and the rest of the buffer stays zero.
    std::memcpy(r.data(), chiave.data(), std::min(r.size(), chiave.size()));
    // A failed read gives an empty string, so the tests use empty() to mean that the key is not in
    // the archive.
    if (a.leggiEsatto(r) != 0) return {};
    return std::string(r.begin(), r.end());
}

void scrivi(const char* archivio, const std::string& r) {
    isam::ArchivioAperto a(std::string("/usr/lav/0001/") + archivio, 'u', 'a');
    // A failed ASSERT in a helper leaves only the helper: the failure is recorded, but the calling
    // test carries on.
    ASSERT_TRUE(a);
    // Writing a key that already exists must succeed and replace the record.
    // FiguraPartTimeLimitata stores March 2024 twice, with 4 and then 20 days, and its second
    // figure depends on the later value.
    ASSERT_EQ(fnScriviRecord(a.handle(), r.data(), archivio), 0);
}

// A June 2024 declaration of worker 5, whose previous-month set for May 2024 is built; the
// payroll company, its position and the payslip companions in the payroll folder.
class MtelePrecedente : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        // Archives are created even when a test puts nothing in them, so an absent record reads as
        // not found. An archive that cannot be opened is a different outcome, which makes the
        // build return 0.
        for (const char* a : {"mtele", "tele_r", "tele_p", "tele_s", "tele_cg"})
            creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (const char* a : {"ditte", "inps", "tabco", "causa", "calenda", "orari"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "buste", "abuste", "cbuste", "evcigbs"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        aggiungiRecord("/usr/pag/base/inps", posizione(1, POSIZIONE));
        // The archive receives the company as it stands now. Changes a test makes later to the
        // azienda member reach only the buffer passed to the builder.
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        // The section flags are global and outlive a test, so they are cleared here; otherwise an
        // 'S' left by one test could satisfy or spoil the next.
        sbAzzeraIndicatoriSezioni();
        mtele = recordTele("mtele", "DC", 2024, 6);
        // The current record carries 11 contract hours and registraMese stores 22, so TRMP_ORACON
        // shows which of the two the result came from.
        impostaDecimale(mtele, mt::MT_ORE_CONTRATTO, "11");
        rp = recordTele("tele_r", "RP", 2024, 6, 1);
        // Opened only after the archive has been created. The handle stays open for the whole
        // test, alongside the short-lived ones that scrivi and leggi open on the same archive.
        fd = isam::isamoo("/usr/lav/0001/mtele", 'u', 'a');
        ASSERT_GE(fd, 0);
    }
    void TearDown() override {
        // TearDown runs even when SetUp stops early, and one test closes the handle itself; in
        // both cases fd is -1 and must not be closed.
        if (fd >= 0) isam::isamcl(fd);
    }

    // A payslip of the employee with its other data (category `categoria`) and new-adjustment
    // data (amount at 92).
    std::string registraBusta(int anno, int mese, int numero, int giorni = 0,
                              const char* categoria = "  ", const char* conguaglio92 = "0") {
        // Payslips of the same month differ only by numero, so looping tests increment it for each
        // case to keep the keys of the payslip and its companions unique.
        std::string b = busta(anno, DIPENDENTE, mese, 'B', numero).dati();
        impostaIntero(b, bu::BU_GIORNI_ASSENZA_PRECEDENTE, giorni);
        aggiungiRecord("/usr/pag/0001/buste", b);
        std::string d(2048, '\0'), e(2048, '\0');
        // The two companions have the same key apart from the letter: "D" receives the category,
        // "E" the adjustment amount.
        for (auto [r, lettera] : {std::pair{&d, "D"}, std::pair{&e, "E"}})
            chiaveBusta(
                r->data(), b, {{&ab::AB_TIPO, lettera}},
                {&ab::AB_ANNO, &ab::AB_DIPENDENTE, &ab::AB_MESE, &ab::AB_GENERE, &ab::AB_NUMERO});
        impostaTesto(d, ab::AB_CATEGORIA, categoria);
        impostaDecimale(e, ab::AB_NC_RETRIBUZIONE_TEORICA, conguaglio92);
        aggiungiRecord("/usr/pag/0001/abuste", d);
        aggiungiRecord("/usr/pag/0001/abuste", e);
        // The buffer returned is the one just stored, so the payslip handed to the builder agrees
        // with the archive.
        return b;
    }

    // The reference month's own "DC" and "RC" records.
    void registraMese(int anno, int mese, int giorni, char indicatore63 = 'N') {
        std::string dc = recordTele("mtele", "DC", anno, mese);
        // These values differ from those of the current record and from each other, so an element
        // filled from the wrong record or the wrong field shows up in the assertions.
        impostaDecimale(dc, mt::MTDORACON, "22");
        impostaDecimale(dc, mt::MTDPERCPT, "55");
        impostaDecimale(dc, mt::MTDNUMMENS, "14");
        impostaTesto(dc, mt::MT_TIPO_LAVORATORE, "A");
        impostaTesto(dc, mt::MT_TIPO_CONTRIBUZIONE, "L1");
        impostaTesto(dc, mt::MT_374, "ABCD");
        impostaDecimale(dc, mt::MT_IMPORTO_CARTA_FEBBRAIO, "7");
        scrivi("mtele", dc);
        std::string rc = recordTele("tele_r", "RC", anno, mese, 1);
        impostaIntero(rc, tr::TR_GIORNI_RETRIBUITI, giorni);
        impostaDecimale(rc, tr::TR_RETRIBUZIONE_TEORICA, "1000");
        impostaDecimale(rc, tr::TR_ORE_MESE, "50");
        // Flag 63 of the pay data.
        impostaTesto(rc, tr::TR_INDICATORI_SEZIONE, std::string(1, indicatore63), 63 - 40);
        scrivi("tele_r", rc);
    }

    int costruisci(const std::string& b, int mese = 5, int anno = 2024, char* privati = nullptr) {
        // rp is both input and output: what a test prepares in it either survives or is
        // overwritten, depending on the source found. The return is 1 on success and 0 after an
        // archive error. With privati null the flags land in the global array, otherwise in the
        // caller's area.
        return fnCostruisciRecordMtele(par.data(), azienda.data(), dip.data(), b.data(),
                                       altri.data(), voci.data(), fd, mtele.data(), rp.data(), mese,
                                       anno, 0, privati);
    }

    kal::testing::PromptScriptato prompt;
    std::string par = prova_anagrafica::parametri(2024, 6);
    std::string azienda = CostruttoreRecord("ditte")
                              .testo("DT_TIPO", "A")
                              .intero("DT_DITTA", prova_anagrafica::AZIENDA)
                              .dati();
    std::string dip = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .testo("DIP_CATEGORIA", "OP")
                          .dati();
    std::string altri = std::string(2048, ' ');
    std::string voci = std::string(2048, '\0');
    std::string mtele;
    std::string rp;
    // Starts at -1 so that TearDown has nothing to close if SetUp stops before opening mtele.
    int fd = -1;
};

TEST_F(MtelePrecedente, CostruzioneDalMeseDiRiferimento) {
    registraMese(2024, 5, 20, 'S');
    scrivi("tele_p", recordTele("tele_p", "PC", 2024, 5, 1));
    // The two records have second numbers 3 and 4 and third numbers 1 and 2. Their "BP" copies are
    // looked up as (1, 1) and (1, 2) under June, so the second number must change to that of the
    // new set.
    scrivi("tele_s", recordTele("tele_s", "BC", 2024, 5, 3, 1));
    scrivi("tele_s", recordTele("tele_s", "BC", 2024, 5, 4, 2));
    // A marker that the month's "RC" record does not have: if it is gone after the call, the
    // prepared body was replaced and not merely added to.
    impostaTesto(rp, tr::TR_1399, "#");
    impostaIntero(rp, tr::TR_PROGRESSIVO_2, 1);
    const std::string b = registraBusta(2024, 6, 0, 5);

    ASSERT_EQ(costruisci(b), 1);
    EXPECT_NE(testo(rp, tr::TR_1399), "#");               // the body is the month's
    EXPECT_EQ(pds::intero(rp, tr::TR_GIORNI_RETRIBUITI), 15);  // 20 paid days less the payslip's 5
    EXPECT_EQ(importo(rp, tr::TR_RETRIBUZIONE_TEORICA), "1000.00");
    // From the month's own "DC", not the current one: the contract hours, part-time percentage
    // and monthly pays that the file's previous-month elements read.
    EXPECT_EQ(importo(rp, tr::TRMP_ORACON), "22.00");
    EXPECT_EQ(importo(rp, tr::TRMP_PERCPT), "55.00");
    EXPECT_EQ(importo(rp, tr::TRMP_NUMMENS), "14.00");
    EXPECT_EQ(testo(rp, tr::TR_TIPO_LAVORATORE_RP), "A");
    EXPECT_EQ(testo(rp, tr::TR_1455), "ABCD");
    EXPECT_EQ(importo(rp, tr::TR_IMPORTO_FEBBRAIO), "0.00");  // not February
    // Same position as the current one.
    EXPECT_EQ(testo(rp, tr::TR_POSIZIONE_RP), std::string(10, ' '));
    EXPECT_EQ(pds::intero(rp, tr::TR_ANNO_RIFERIMENTO), 2024);
    EXPECT_EQ(pds::intero(rp, tr::TR_MESE_RIFERIMENTO), 5);
    // The global array begins at flag 40, so flag 63 is element 23 and flag 80 element 40. Flag 63
    // comes from the stored "RC" record, and flag 80 is expected on along with it.
    EXPECT_EQ(IndicatoriSezioniLavoratore[63 - 40], 'S');
    EXPECT_EQ(IndicatoriSezioniLavoratore[80 - 40], 'S');

    EXPECT_FALSE(leggi("mtele", chiaveDP(mtele)).empty());
    EXPECT_FALSE(leggi("tele_p", recordTele("tele_p", "PP", 2024, 6, 1)).empty());
    // The May record must still be there: the set is built by copying, and the source month keeps
    // its own data.
    EXPECT_FALSE(leggi("tele_p", recordTele("tele_p", "PC", 2024, 5, 1)).empty());
    for (int terzo : {1, 2})
        EXPECT_FALSE(leggi("tele_s", recordTele("tele_s", "BP", 2024, 6, 1, terzo)).empty())
            << terzo;
}

TEST_F(MtelePrecedente, GiorniRetribuitiDelMese) {
    // The payslip's absence days are deducted only when the reference month comes right before the
    // payslip's month: May against June gives 20 - 5 = 15, while March against June stays at 20. A
    // deduction larger than the days stops at zero, as in 20 - 25. With the option at 'S' and an
    // adjustment amount of 3, days and both amounts become 0. For September 2011 the days remain
    // and only the amounts are zero.
    struct Caso {
        const char* nome;
        int annoRif, meseRif, meseBusta, giorniBusta;
        char opzione;
        const char* conguaglio92;
        int giorni, parteTime;
        const char* importo800;
        const char* importo1441;
    } casi[] = {
        {"mese precedente", 2024, 5, 6, 5, ' ', "0", 15, 0, "1000.00", "50.00"},
        {"mai sotto zero", 2024, 5, 6, 25, ' ', "0", 0, 0, "1000.00", "50.00"},
        {"mese non precedente", 2024, 3, 6, 5, ' ', "0", 20, 0, "1000.00", "50.00"},
        {"opzione 569", 2024, 5, 6, 5, 'S', "3", 0, 0, "0.00", "0.00"},
        {"prima di ottobre 2011", 2011, 9, 10, 0, ' ', "0", 20, 0, "0.00", "0.00"},
    };
    int numero = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        registraMese(c.annoRif, c.meseRif, 20);
        // Set again in each case, so the 'S' of the fourth does not carry over into the fifth.
        impostaTesto(azienda, pds::ditte::DT_ORARIO_CALCOLATO, std::string(1, c.opzione));
        // The previous call wrote into rp, so each case starts from a fresh record.
        rp = recordTele("tele_r", "RP", 2024, 6, 1);
        impostaIntero(rp, tr::TR_SETTIMANE, 0);
        // Month 10 also selects the year 2011, which places that payslip right after its September
        // 2011 reference month. The current declaration stays at June 2024.
        const std::string b = registraBusta(c.meseBusta == 10 ? 2011 : 2024, c.meseBusta, ++numero,
                                            c.giorniBusta, "  ", c.conguaglio92);
        ASSERT_EQ(costruisci(b, c.meseRif, c.annoRif), 1);
        EXPECT_EQ(pds::intero(rp, tr::TR_GIORNI_RETRIBUITI), c.giorni);
        EXPECT_EQ(pds::intero(rp, tr::TR_SETTIMANE), c.parteTime);
        EXPECT_EQ(importo(rp, tr::TR_RETRIBUZIONE_TEORICA), c.importo800);
        EXPECT_EQ(importo(rp, tr::TR_ORE_MESE), c.importo1441);
    }
}

TEST_F(MtelePrecedente, FiguraPartTimeLimitata) {
    // Contract "01" and level "3" match those of the March payslip below; this row supplies the 40
    // hours by which the figure is divided.
    aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                              .testo("TC_TIPO", "1")
                                              .testo("TC_CONTRATTO", "01")
                                              .testo("TC_LIVELLO", "3")
                                              .decimale("TC_ORE_SETTIMANALI", "40")
                                              .dati());
    // The part-time data is on the payslip of the reference month. The June payslips passed to the
    // builder have none, so a nonzero figure can only come through this stored one.
    aggiungiRecord("/usr/pag/0001/buste", busta(2024, DIPENDENTE, 3, 'B', 9)
                                              .testo("BU_PART_TIME", "P")
                                              .testo("BU_CONTRATTO", "01")
                                              .testo("BU_LIVELLO", "3")
                                              .decimale("BU_ORE_GIORNALIERE", "30")
                                              .dati());
    struct Caso {
        int giorni, figura;
    } casi[] = {{4, 300}, {20, 460}};  // 4 x 30 / 40 x 100; 1,500 capped
    int numero = 0;
    for (const Caso& c : casi) {
        // The second pass replaces the March records, so only the number of paid days changes
        // between the two cases.
        registraMese(2024, 3, c.giorni);
        const std::string b = registraBusta(2024, 6, ++numero);
        ASSERT_EQ(costruisci(b, 3), 1);
        EXPECT_EQ(pds::intero(rp, tr::TR_SETTIMANE), c.figura) << c.giorni;
    }
}

TEST_F(MtelePrecedente, EventiCig2020TolgonoGiorniLavorativi) {
    // Calendar 1 (Saturdays off) through timetable 10; Easter Monday 13 April 2020 is a holiday.
    std::vector<char> calendario(LUNGHEZZA_CALENDARIO, 0);
    sbCreaCalendarioPredefinito(2020, 1, 0, 0, calendario.data());
    // The code must equal the OR_CALENDARIO of the timetable, which the employee in turn reaches
    // through DIP_CODICE_ORARIO: employee, timetable 10, calendar 1.
    pds::setIntero(calendario.data(), pds::calenda::CA_CODICE, 1);
    aggiungiRecord("/usr/pag/base/calenda", std::string(calendario.begin(), calendario.end()));
    aggiungiRecord("/usr/pag/base/orari", CostruttoreRecord("orari")
                                              .testo("OR_TIPO", "A")
                                              .intero("OR_CODICE", 10)
                                              .intero("OR_CALENDARIO", 1)
                                              .dati());
    aggiungiRecord("/usr/pag/0001/dip", CostruttoreRecord("dip")
                                            .testo("DIP_TIPO", "A")
                                            .intero("DIP_NUMERO", DIPENDENTE)
                                            .intero("DIP_ANNO", 2020)
                                            .intero("DIP_CODICE_ORARIO", 10)
                                            .dati());
    // The same employee as in the archive, now as the buffer for the builder, so either copy leads
    // to timetable 10.
    dip = CostruttoreRecord("dip")
              .testo("DIP_TIPO", "A")
              .intero("DIP_NUMERO", DIPENDENTE)
              .intero("DIP_ANNO", 2020)
              .intero("DIP_CODICE_ORARIO", 10)
              .dati();
    par = prova_anagrafica::parametri(2020, 6);
    mtele = recordTele("mtele", "DC", 2020, 6);
    registraMese(2020, 4, 20);
    // The payslip has no absence days of its own, so whatever is taken off the 20 paid days comes
    // from the event.
    const std::string b = registraBusta(2020, 6, 0);
    // Friday 10 to Wednesday 15 April: Friday, Saturday (not a holiday), Tuesday, Wednesday.
    aggiungiRecord("/usr/pag/0001/evcigbs", [&] {
        std::string e = CostruttoreRecord("evcigbs")
                            .testo("EB_TIPO", "A")
                            .intero("EB_PROGRESSIVO", 1)
                            .data("EB_DATA_INIZIO", 2020, 4, 10)
                            .data("EB_DATA_FINE", 2020, 4, 15)
                            .dati();
        // Giving the event the payslip's key ties it to that payslip. The type list is empty
        // because EB_TIPO is already set.
        chiaveBusta(e.data(), b, {},
                    {&pds::evcigbs::EB_ANNO, &pds::evcigbs::EB_DIPENDENTE, &pds::evcigbs::EB_MESE,
                     &pds::evcigbs::EB_GENERE, &pds::evcigbs::EB_NUMERO});
        return e;
    }());
    ASSERT_EQ(costruisci(b, 4, 2020), 1);
    // The event spans six days; Sunday 12 and the Monday holiday do not count, which leaves four:
    // 20 - 4 = 16.
    EXPECT_EQ(pds::intero(rp, tr::TR_GIORNI_RETRIBUITI), 16);
}

TEST_F(MtelePrecedente, SenzaMeseDiRiferimentoDatiDalRecordCorrente) {
    // A home-work pay record of the current key with its date, and the home-work item 700.
    std::string domicilio = recordTele("tele_r", "DC", 2024, 6, 1);
    // This dated record is stored once and is present in all the cases, so by itself it does not
    // make the worker a home worker; the item code set in voci is what varies.
    pds::setData(domicilio.data(), tr::TR_DATA_DOMESTICO, core::numeroGiorno(2024, 6, 3));
    scrivi("tele_r", domicilio);
    std::string causa = CostruttoreRecord("causa")
                            .testo("CA_TIPO", " ")
                            .intero("CA_CODICE", 700)
                            .testo("CA_CLASSE", "LADOM")
                            .dati();
    impostaTesto(causa, pds::causa::CA_ASSOGGETTATA, "1");
    aggiungiRecord("/usr/pag/base/causa", causa);
    // The category follows an order of precedence. Flag 49 gives "G" unless the employee's own
    // flag is 'N', and it wins even when the home-work item is present. Next comes "D" for that
    // item, then the payslip's category, and last the employee's "OP".
    struct Caso {
        const char* nome;
        char indicatore49;
        char dip1874;
        const char* categoriaBusta;
        bool voceDomicilio;
        const char* tipo;
    } casi[] = {
        {"categoria della busta", ' ', ' ', "SI", false, "SI"},
        {"categoria del dipendente", ' ', ' ', "  ", false, "OP"},
        {"lavoratore G", 'S', ' ', "SI", true, "G "},
        {"G escluso dal dipendente", 'S', 'N', "SI", false, "SI"},
        {"lavoro a domicilio", ' ', ' ', "SI", true, "D "},
    };
    int numero = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Written in each case, blank included, because the array is global and an 'S' from the
        // case before would still be there.
        IndicatoriSezioniLavoratore[49 - 40] = c.indicatore49;
        impostaTesto(dip, pds::dip::DIP_FLAG_1874, std::string(1, c.dip1874));
        impostaIntero(voci, pds::cbuste::CB_CODICE, c.voceDomicilio ? 700 : 0);
        rp = recordTele("tele_r", "RP", 2024, 6, 1);
        // The worker type is copied only from a month record, so with none stored this marker must
        // survive, the opposite of the "#" check in the first test.
        impostaTesto(rp, tr::TR_TIPO_LAVORATORE_RP, "#");
        impostaIntero(rp, tr::TR_GIORNI_RETRIBUITI, 12);
        // The payslip has 5 absence days and May comes right before June, yet the 12 prepared days
        // must stay: the deduction applies to a month record's days, not to a prepared body.
        const std::string b = registraBusta(2024, 6, ++numero, 5, c.categoriaBusta);
        ASSERT_EQ(costruisci(b), 1);
        EXPECT_EQ(testo(rp, tr::TR_CATEGORIA), c.tipo);
        EXPECT_EQ(pds::intero(rp, tr::TR_GIORNI_RETRIBUITI), 12);  // the body stays as prepared
        EXPECT_EQ(importo(rp, tr::TRMP_ORACON), "11.00");          // from the current record
        EXPECT_EQ(testo(rp, tr::TR_TIPO_LAVORATORE_RP), "#");    // only from a month record
    }
}

TEST_F(MtelePrecedente, FebbraioETipoContribuzione) {
    // The same stored values, 7 and "L1", are copied or held back by date alone: the amount
    // appears only for February, and the contribution type appears for 2014 but not for 2024.
    struct Caso {
        int anno, mese;
        const char* importo1348;
        const char* contribuzione;
    } casi[] = {{2024, 5, "0.00", "  "}, {2024, 2, "7.00", "  "}, {2014, 2, "7.00", "L1"}};
    int numero = 0;
    for (const Caso& c : casi) {
        // The trace prints year and month as one number, 202405 for May 2024.
        SCOPED_TRACE(c.anno * 100 + c.mese);
        registraMese(c.anno, c.mese, 20);
        rp = recordTele("tele_r", "RP", 2024, 6, 1);
        const std::string b = registraBusta(2024, 6, ++numero);
        ASSERT_EQ(costruisci(b, c.mese, c.anno), 1);
        EXPECT_EQ(importo(rp, tr::TR_IMPORTO_FEBBRAIO), c.importo1348);
        EXPECT_EQ(testo(rp, tr::TR_TIPO_CONTRIBUZIONE_RP), c.contribuzione);
    }
}

TEST_F(MtelePrecedente, RiusoDelSetDellUltimaDenuncia) {
    // March and April 2024 both carry February 2024; April's set is the one taken over.
    for (int mese : {3, 4}) {
        std::string vecchio = recordTele("tele_r", "RP", 2024, mese, 1);
        impostaIntero(vecchio, tr::TR_ANNO_RIFERIMENTO, 2024);
        impostaIntero(vecchio, tr::TR_MESE_RIFERIMENTO, 2);
        // The month number doubles as the day count, so 4 in the result identifies April's set and
        // 3 would mean that March's was taken.
        impostaIntero(vecchio, tr::TR_GIORNI_RETRIBUITI, mese);
        scrivi("tele_r", vecchio);
        scrivi("mtele", recordTele("mtele", "DP", 2024, mese));
        // The flags of a reused set are read from the "RC" record of the declaration that carried
        // it. These records belong to March and April, so they cannot pass for February's own
        // data.
        std::string rc = recordTele("tele_r", "RC", 2024, mese, 1);
        // Flag 64 of the pay data.
        impostaTesto(rc, tr::TR_INDICATORI_SEZIONE, "S", 64 - 40);
        scrivi("tele_r", rc);
        scrivi("tele_p", recordTele("tele_p", "PP", 2024, mese, 1));
        std::string s = recordTele("tele_s", "CP", 2024, mese, 1, 1);
        // Marks the companion as well, to check that it comes from the same declaration as the
        // body and not from the other one.
        impostaTesto(s, pds::tele_s::TS_193, std::to_string(mese));
        scrivi("tele_s", s);
    }
    impostaIntero(rp, tr::TR_PROGRESSIVO_2, 1);
    const std::string b = registraBusta(2024, 6, 0);

    ASSERT_EQ(costruisci(b, 2), 1);
    EXPECT_EQ(pds::intero(rp, tr::TR_GIORNI_RETRIBUITI), 4);
    EXPECT_EQ(IndicatoriSezioniLavoratore[64 - 40], 'S');
    EXPECT_FALSE(leggi("tele_p", recordTele("tele_p", "PP", 2024, 6, 1)).empty());
    // April's set must remain in place after being copied under June's key.
    EXPECT_FALSE(leggi("tele_p", recordTele("tele_p", "PP", 2024, 4, 1)).empty());
    const std::string s = leggi("tele_s", recordTele("tele_s", "CP", 2024, 6, 1, 1));
    ASSERT_FALSE(s.empty());
    // Text fields come back at full width, so "4" is followed by five blanks.
    EXPECT_EQ(testo(s, pds::tele_s::TS_193), "4     ");
    EXPECT_FALSE(leggi("tele_s", recordTele("tele_s", "CP", 2024, 4, 1, 1)).empty());
    EXPECT_FALSE(leggi("mtele", chiaveDP(mtele)).empty());
}

TEST_F(MtelePrecedente, IndicatoriInAreaPrivata) {
    registraMese(2024, 5, 20, 'N');
    // Set in the global array as a decoy: with a private area passed, neither this 'S' nor the
    // build may raise flag 80 in the global array.
    IndicatoriSezioniLavoratore[63 - 40] = 'S';
    // The private area is indexed by the flag number itself, without the offset of 40 that the
    // global array needs.
    std::string privati(NUMERO_INDICATORI_PRIVATI, ' ');
    privati[63] = 'S';
    privati[97] = 'S';
    impostaIntero(rp, tr::TR_PROGRESSIVO_2, 2);
    const std::string b = registraBusta(2024, 6, 0);
    ASSERT_EQ(costruisci(b, 5, 2024, privati.data()), 1);
    EXPECT_EQ(privati[63], 'N');  // the record's byte, whatever the area held
    EXPECT_EQ(privati[80], 'S');  // flag 97 still switches the summary on
    EXPECT_EQ(IndicatoriSezioniLavoratore[80 - 40], ' ');
}

TEST_F(MtelePrecedente, ArchiviMancantiOScritturaFallita) {
    registraMese(2024, 5, 20);
    const std::string b = registraBusta(2024, 6, 0);
    isam::isamcl(fd);
    // Needed twice over: it makes the write fail inside the build, and it keeps TearDown from
    // closing the handle a second time.
    fd = -1;  // no mtele handle: the "DP" record cannot be written
    // The expected message is queued before the call that raises it; esaurito then confirms that
    // it was really shown.
    prompt.atteso(base::GenereMessaggio::Errore, "in scrittura archivio: mtele");
    EXPECT_EQ(costruisci(b), 0);
    EXPECT_TRUE(prompt.esaurito());

    // With a valid handle again, the second call does not stop at the mtele error and can reach
    // the opening of tele_s.
    fd = isam::isamoo("/usr/lav/0001/mtele", 'u', 'a');
    ASSERT_GE(fd, 0);
    for (const auto& f : std::filesystem::directory_iterator(radice.cartellaDati("/usr/lav/0001")))
        if (f.path().filename().string().rfind("tele_s.", 0) == 0)
            std::filesystem::remove(f.path());
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_s");
    EXPECT_EQ(costruisci(b), 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST(DateAssunzioneCessazione, CorrezioniDelMese) {
    // The hire day is written only if the hire falls in May 2024. A smaller day already present
    // stays, 5 against 10, but the hire code is still set to '1'. A termination on the 20th is
    // ignored when the hire is on the 21st. A date of three zeros stands for no termination.
    struct Caso {
        const char* nome;
        int assunzione[3];
        int cessazione[3];
        int giornoPresente;
        int giornoAssunzione;
        char tipoAssunzione;
        int giornoCessazione;
        const char* tipoCessazione;
    } casi[] = {
        {"assunto nel mese", {2024, 5, 10}, {0, 0, 0}, 0, 10, '1', 0, "  "},
        {"giorno minore resta", {2024, 5, 10}, {0, 0, 0}, 5, 5, '1', 0, "  "},
        {"assunto in altro mese", {2024, 4, 10}, {0, 0, 0}, 0, 0, ' ', 0, "  "},
        {"cessato nel mese", {2020, 1, 1}, {2024, 5, 20}, 0, 0, ' ', 20, "2A"},
        {"cessazione prima dell'assunzione", {2024, 5, 21}, {2024, 5, 20}, 0, 21, '1', 0, "  "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Blank filling lets an untouched code field read as blanks. The two day fields are then
        // set explicitly, since they are compared as numbers.
        std::string rp(2048, ' ');
        impostaIntero(rp, tr::TR_GIORNO_ASSUNZIONE, c.giornoPresente);
        impostaIntero(rp, tr::TR_GIORNO_CESSAZIONE, 0);
        std::string busta(2048, '\0');
        pds::setData(busta.data(), bu::BU_DATA_ASSUNZIONE,
                     core::numeroGiorno(c.assunzione[0], c.assunzione[1], c.assunzione[2]));
        pds::setData(busta.data(), bu::BU_DATA_CESSAZIONE,
                     core::numeroGiorno(c.cessazione[0], c.cessazione[1], c.cessazione[2]));
        // The reason is present in all the cases, so a blank termination code shows that it was
        // held back and not that the payslip lacked one.
        impostaTesto(busta, bu::BU_MOTIVO_CESSAZIONE, "2A");
        sbDateAssunzioneCessazioneMesePrecedente(rp.data(), nullptr, busta.data(), 5, 2024);
        EXPECT_EQ(pds::intero(rp, tr::TR_GIORNO_ASSUNZIONE), c.giornoAssunzione);
        EXPECT_EQ(pds::testo(rp.data(), tr::TR_CODICE_ASSUNZIONE)[0], c.tipoAssunzione);
        EXPECT_EQ(pds::intero(rp, tr::TR_GIORNO_CESSAZIONE), c.giornoCessazione);
        EXPECT_EQ(testo(rp, tr::TR_CODICE_CESSAZIONE), c.tipoCessazione);
    }
}

}  // namespace
