// The earlier employments of the year: the totals of two employments of the worker's year (and of
// none), the records the options leave out, the walk with its stop, and the failures that leave
// the totals cleared.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace s5 = labor::svc5;
namespace dp = pds::dipprec;
using kal::testing::CostruttoreRecord;

using kal::testing::importoSalvato;

// Gives a record with only its type and key filled in; callers chain the amounts and flags their
// case needs. Year, employee and progressive together keep the records of one archive distinct.
CostruttoreRecord rapporto(int anno, int dipendente, int progressivo) {
    CostruttoreRecord r("dipprec");
    r.testo("DPR_TIPO", "N").intero("DPR_ANNO", anno).intero("DPR_DIPENDENTE", dipendente);
    r.intero("DPR_PROGRESSIVO", progressivo);
    return r;
}

// Prepares company 4 with an empty archive and the employee record from which a request takes its
// year and worker. The members are initialised before the constructor's body runs, so the
// temporary root is already there when the folder is created.
class RapportiPrecedenti : public ::testing::Test {
  protected:
    RapportiPrecedenti() {
        radice.cartellaDati("/usr/pag/0004");
        kal::testing::creaArchivio("dipprec", ARCHIVIO);
        // Employee 12 and year 2005 are what select the records of the archive; the rest of this
        // record stays blank.
        pds::setTesto(numerica.data(), pds::dip::DIP_TIPO, "N");
        pds::setIntero(numerica.data(), pds::dip::DIP_NUMERO, 12);
        pds::setIntero(numerica.data(), pds::dip::DIP_ANNO, 2005);
    }

    void aggiungi(const CostruttoreRecord& r) {
        ASSERT_EQ(kal::testing::aggiungiRecord(ARCHIVIO, r.dati()), 0);
    }

    // Two employments of 2005 before this one: a shop from January to April and a factory from
    // May to July; a direct transfer, a record kept for the certification only, the worker's 2004
    // and another worker's record, none of which may enter the totals.
    void dueRapporti() {
        // The detraction days are those worked, 22 + 28 + 31 + 30 = 111 from 10 January to 30
        // April, while the deduction days cover the four whole months, 120. The last argument of
        // the INAIL amounts is the month counted from 0, so 3 is April.
        aggiungi(rapporto(2005, 12, 1)
                     .testo("DPR_CODICE_FISCALE_DATORE", "01234567890")
                     .data("DPR_DATA_INIZIO", 2005, 1, 10)
                     .data("DPR_DATA_FINE", 2005, 4, 30)
                     .intero("DPR_GIORNI_DETRAZIONE", 111)
                     .intero("DPR_GIORNI_DEDUZIONE_BASE", 120)
                     .decimale("DPR_IMPONIBILE_FISCALE", "6200.00")
                     .decimale("DPR_RITENUTE_IRPEF", "812.40")
                     .decimale("DPR_ADDIZIONALE_REGIONALE", "55.80")
                     .decimale("DPR_DEDUZIONE_NO_TAX_AREA", "1825.00")
                     .decimale("DPR_CONTRIBUTI_PREVIDENZA_COMPLEMENTARE", "150.00")
                     .decimale("DPR_IMPONIBILE_INAIL_MESE", "1550.00", 0)
                     .decimale("DPR_IMPONIBILE_INAIL_MESE", "1550.00", 3));
        // Its INAIL amount for month 3 falls on the same April as the first employment, to check
        // that a shared month is added and not overwritten.
        aggiungi(rapporto(2005, 12, 2)
                     .testo("DPR_CODICE_FISCALE_DATORE", "09876543210")
                     .data("DPR_DATA_INIZIO", 2005, 5, 2)
                     .data("DPR_DATA_FINE", 2005, 7, 31)
                     .intero("DPR_GIORNI_DETRAZIONE", 91)
                     .intero("DPR_GIORNI_DEDUZIONE_BASE", 92)
                     .decimale("DPR_IMPONIBILE_FISCALE", "4800.50")
                     .decimale("DPR_RITENUTE_IRPEF", "600.10")
                     .decimale("DPR_ADDIZIONALE_REGIONALE", "43.20")
                     .decimale("DPR_ADDIZIONALE_COMUNALE", "9.60")
                     .decimale("DPR_DEDUZIONE_NO_TAX_AREA", "1100.00")
                     .decimale("DPR_IMPONIBILE_INAIL_MESE", "1600.00", 3)
                     .decimale("DPR_IMPONIBILE_INAIL_MESE", "1600.00", 4));
        // Its January INAIL amount would turn the expected 1550.00 into 2549.00 if this record
        // slipped into the sum.
        aggiungi(rapporto(2005, 12, 3)
                     .testo("DPR_PASSAGGIO_DIRETTO", "S")
                     .decimale("DPR_IMPONIBILE_FISCALE", "1000.00")
                     .decimale("DPR_IMPONIBILE_INAIL_MESE", "999.00", 0));
        aggiungi(rapporto(2005, 12, 4)
                     .testo("DPR_SOLO_CERTIFICAZIONE", "S")
                     .decimale("DPR_IMPONIBILE_FISCALE", "2000.00"));
        // This record and the next differ from the wanted ones in one key field each, the year
        // here and the employee there. Their large amounts would show at once in a total.
        aggiungi(rapporto(2004, 12, 1).decimale("DPR_IMPONIBILE_FISCALE", "9999.00"));
        aggiungi(rapporto(2005, 13, 1).decimale("DPR_IMPONIBILE_FISCALE", "8888.00"));
    }

    // The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value. The request keeps a pointer to the fixture's employee record, so it must
    // not outlive the fixture.
    s5::StrutturaArchDipPrec richiesta() {
        s5::StrutturaArchDipPrec s{};
        EXPECT_EQ(s5::fnImpostaStruttura_ArchDipPrecW32(&s, "pag", 4, numerica.data()), 0);
        return s;
    }

    static constexpr const char* ARCHIVIO = "/usr/pag/0004/dipprec";
    kal::testing::RadiceTemporanea radice{false};
    std::string numerica = std::string(2048, ' ');
};

TEST_F(RapportiPrecedenti, TotaliDiDueRapportiDellAnno) {
    dueRapporti();
    s5::StrutturaArchDipPrec s = richiesta();
    // The folder is made from the module's name and the company number on four digits.
    EXPECT_STREQ(s.Cartella, "/usr/pag/0004");
    EXPECT_EQ(s.Numerica, numerica.data());

    // The return value is the number of employments summed, the same as RapportiSommati. No option
    // is set here, and the request as prepared leaves out both the direct transfer and the
    // certification record.
    EXPECT_EQ(s5::fnSommaCampiArchivioDipPREC_W32(&s), 2);
    EXPECT_EQ(s.RapportiPrecedenti, 'S');
    EXPECT_EQ(s.RapportiSommati, 2);
    // The taxable amounts add up as 6200.00 + 4800.50. An amount present in one employment only,
    // such as the municipal surtax of 9.60, passes through unchanged.
    EXPECT_EQ(importoSalvato(s.ImponibileFiscale), "11000.50");
    EXPECT_EQ(importoSalvato(s.RitenuteIrpef), "1412.50");
    EXPECT_EQ(importoSalvato(s.AddizionaleRegionale), "99.00");
    EXPECT_EQ(importoSalvato(s.AddizionaleComunale), "9.60");
    EXPECT_EQ(importoSalvato(s.DeduzioneNoTaxArea), "2925.00");
    EXPECT_EQ(importoSalvato(s.ContributiPrevidenzaComplementare), "150.00");
    EXPECT_EQ(importoSalvato(s.OneriDeducibili), "0.00");
    // The days add up as 111 + 91 = 202, and those of the deduction as 120 + 92 = 212.
    EXPECT_EQ(s.GiorniDetrazione, 202);
    EXPECT_EQ(s.GiorniDeduzioneBase, 212);
    // The months' INAIL taxable, each month of both employments: April holds both.
    const char* mesi[12] = {"1550.00", "0.00", "0.00", "3150.00", "1600.00", "0.00",
                            "0.00",    "0.00", "0.00", "0.00",    "0.00",    "0.00"};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(importoSalvato(s.ImponibileInailMese[k]), mesi[k]) << "mese " << k + 1;

    // A second sum starts again from zero.
    EXPECT_EQ(s5::fnSommaCampiArchivioDipPREC_W32(&s), 2);
    // Without clearing the totals first, the second call would give 22001.00 here and 404 days
    // below.
    EXPECT_EQ(importoSalvato(s.ImponibileFiscale), "11000.50");
    EXPECT_EQ(s.GiorniDetrazione, 202);
}

TEST_F(RapportiPrecedenti, LeOpzioniAmmettonoPassaggiDirettiERecordDaCertificazione) {
    dueRapporti();
    struct Caso {
        const char* nome;
        int passaggi, certificazione, rapporti;
        const char* imponibile;
    };
    // The two options work in opposite directions: 1 takes the direct transfers in, while 1 keeps
    // the certification records out. The transfer adds 1000.00 and the certification record
    // 2000.00, so each combination has its own total.
    const Caso casi[] = {
        {"both left out", 0, 1, 2, "11000.50"},
        {"direct transfer taken in", 1, 1, 3, "12000.50"},
        {"certification record taken in", 0, 0, 3, "13000.50"},
        {"both taken in", 1, 0, 4, "14000.50"},
    };
    for (const Caso& c : casi) {
        s5::StrutturaArchDipPrec s = richiesta();
        s.IncludiPassaggiDiretti = c.passaggi;
        s.EscludiSoloCertificazione = c.certificazione;
        EXPECT_EQ(s5::fnSommaCampiArchivioDipPREC_W32(&s), c.rapporti) << c.nome;
        EXPECT_EQ(importoSalvato(s.ImponibileFiscale), c.imponibile) << c.nome;
    }
}

TEST_F(RapportiPrecedenti, NessunRapportoPrecedente) {
    // The archive exists and holds a record, but of another worker. The result of 0 is therefore a
    // count and not a failure, and the flag stays blank.
    aggiungi(rapporto(2005, 13, 1).decimale("DPR_IMPONIBILE_FISCALE", "8888.00"));
    s5::StrutturaArchDipPrec s = richiesta();
    EXPECT_EQ(s5::fnSommaCampiArchivioDipPREC_W32(&s), 0);
    EXPECT_EQ(s.RapportiPrecedenti, ' ');
    EXPECT_EQ(importoSalvato(s.ImponibileFiscale), "0.00");
    EXPECT_EQ(s.GiorniDetrazione, 0);
}

TEST_F(RapportiPrecedenti, LaLetturaPassaOgniRecordEFermaAlVisitatore) {
    dueRapporti();
    // With fermaDopo at 0 the walk is never stopped, because the size compared with it is at least
    // 1 after the first record.
    struct Raccolta {
        std::vector<int> progressivi;
        int fermaDopo = 0;
    };
    // The lambda captures nothing, and its state travels through the untyped pointer that the walk
    // hands back at each record.
    auto raccogli = [](char* r, void* dati) {
        auto* raccolta = static_cast<Raccolta*>(dati);
        raccolta->progressivi.push_back(pds::intero(r, dp::DPR_PROGRESSIVO));
        return static_cast<int>(raccolta->progressivi.size()) == raccolta->fermaDopo
                   ? s5::VISITA_DIPPREC_FERMA
                   : s5::VISITA_DIPPREC_PROSEGUI;
    };
    const s5::StrutturaArchDipPrec s = richiesta();
    Raccolta tutti;
    // The walk does not apply the options of the sum: the direct transfer and the certification
    // record are visited too, which makes four. The other year and the other worker are still left
    // out.
    EXPECT_EQ(s5::fnLetturaArchivioDipPREC_W32(&s, raccogli, &tutti), 4);
    EXPECT_EQ(tutti.progressivi, (std::vector<int>{1, 2, 3, 4}));
    Raccolta primo;
    primo.fermaDopo = 1;
    // The record on which the visitor stops counts as visited, so the result is 1 and not 0.
    EXPECT_EQ(s5::fnLetturaArchivioDipPREC_W32(&s, raccogli, &primo), 1);
    EXPECT_EQ(primo.progressivi, (std::vector<int>{1}));
}

TEST_F(RapportiPrecedenti, IlCollaboratoreNellaCartellaDeiCollaboratori) {
    radice.cartellaDati("/usr/sub/0004");
    kal::testing::creaArchivio("dipprec", "/usr/sub/0004/dipprec");
    ASSERT_EQ(kal::testing::aggiungiRecord(
                  "/usr/sub/0004/dipprec",
                  rapporto(2005, 12, 1).decimale("DPR_IMPONIBILE_ENPALS", "3100.00").dati()),
              0);
    dueRapporti();  // the payroll folder's records are not the collaborator's
    // The request is built here because the fixture's own helper always asks for the "pag" folder.
    s5::StrutturaArchDipPrec s{};
    ASSERT_EQ(s5::fnImpostaStruttura_ArchDipPrecW32(&s, "sub", 4, numerica.data()), 0);
    EXPECT_STREQ(s.Cartella, "/usr/sub/0004");
    // Reading the payroll folder by mistake would give 2 employments and a fiscal taxable of
    // 11000.50.
    EXPECT_EQ(s5::fnSommaCampiArchivioDipPREC_W32(&s), 1);
    EXPECT_EQ(importoSalvato(s.ImponibileEnpals), "3100.00");
    EXPECT_EQ(importoSalvato(s.ImponibileFiscale), "0.00");
}

TEST_F(RapportiPrecedenti, RichiesteErrateArchivioMancanteERecordTroncati) {
    dueRapporti();
    s5::StrutturaArchDipPrec vuota{};
    // An unknown module, company 0 and a null employee record are each refused with -1. The folder
    // stays empty, and a sum asked with such a request reports the wrong request instead of
    // opening an archive.
    EXPECT_EQ(s5::fnImpostaStruttura_ArchDipPrecW32(&vuota, "lav", 4, numerica.data()), -1);
    EXPECT_EQ(s5::fnImpostaStruttura_ArchDipPrecW32(&vuota, "pag", 0, numerica.data()), -1);
    EXPECT_EQ(s5::fnImpostaStruttura_ArchDipPrecW32(&vuota, "pag", 4, nullptr), -1);
    EXPECT_EQ(vuota.Cartella[0], '\0');
    EXPECT_EQ(s5::fnSommaCampiArchivioDipPREC_W32(&vuota), s5::DIPPREC_RICHIESTA_ERRATA);
    EXPECT_EQ(s5::fnSommaCampiArchivioDipPREC_W32(nullptr), s5::DIPPREC_RICHIESTA_ERRATA);

    // A company without the archive: the failure, the totals cleared (also of an earlier sum).
    s5::StrutturaArchDipPrec s = richiesta();
    // This sum succeeds first so that the structure holds real totals; otherwise the zeros checked
    // after the failure would prove nothing.
    ASSERT_EQ(s5::fnSommaCampiArchivioDipPREC_W32(&s), 2);
    // The folder is overwritten in place with that of company 7, which was never created, and the
    // rest of the request stays valid.
    std::snprintf(s.Cartella, sizeof s.Cartella, "/usr/pag/%04d", 7);
    EXPECT_EQ(s5::fnSommaCampiArchivioDipPREC_W32(&s), s5::DIPPREC_ARCHIVIO_ASSENTE);
    EXPECT_EQ(importoSalvato(s.ImponibileFiscale), "0.00");
    EXPECT_EQ(s.RapportiPrecedenti, ' ');
    EXPECT_EQ(s.GiorniDetrazione, 0);
    // The message joins the error number passed in with the folder of the request and the
    // archive's name.
    EXPECT_EQ(s5::fnTestoErroreDipPrec(s5::DIPPREC_ARCHIVIO_ASSENTE, s, 2),
              "Errore <2> in apertura archivio: /usr/pag/0007/dipprec");

    // An archive of shorter records is refused before any record is read.
    radice.cartellaDati("/usr/pag/0005");
    // The archive is built by hand because it needs a valid key on type, year and employee
    // together with a record of only 512 bytes. The length is then the one thing wrong with it.
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 3;
    chiave.parti[0] = pds::parteChiave(dp::DPR_TIPO);
    chiave.parti[1] = pds::parteChiave(dp::DPR_ANNO);
    chiave.parti[2] = pds::parteChiave(dp::DPR_DIPENDENTE);
    ASSERT_GE(isam::ais_build("/usr/pag/0005/dipprec", 512, 0, &chiave, 1, 'C'), 0);
    std::snprintf(s.Cartella, sizeof s.Cartella, "/usr/pag/%04d", 5);
    // The counter has to stay at 0, which shows that the refusal comes before the visitor is
    // called at all.
    int visitati = 0;
    auto conta = [](char*, void* dati) {
        ++*static_cast<int*>(dati);
        return s5::VISITA_DIPPREC_PROSEGUI;
    };
    EXPECT_EQ(s5::fnSommaCampiArchivioDipPREC_W32(&s), s5::DIPPREC_RECORD_TRONCATO);
    EXPECT_EQ(s5::fnLetturaArchivioDipPREC_W32(&s, conta, &visitati), s5::DIPPREC_RECORD_TRONCATO);
    EXPECT_EQ(visitati, 0);
    EXPECT_EQ(importoSalvato(s.ImponibileFiscale), "0.00");
}

}  // namespace
