// The virtual DMAG print of a company: the records handed to the report and the order of the
// callbacks, recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/declarants/stampa_dmag_virtuale.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_dmag.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/dmag_evf.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using Eventi = std::vector<std::string>;
namespace par = pds::parametri;

constexpr const char* POSIZIONE = "1111111111";
constexpr const char* ALTRA_POSIZIONE = "2222222222";
constexpr const char* ROSSI = "RSSMRA80A01H501U";
constexpr const char* VERDI = "VRDLGU70B02F205V";

Eventi eventi;
std::vector<std::string> record30;  // the text area at each hand-over of record type 30

int32_t registraSlot0(char**, int32_t) {
    eventi.push_back("aree");
    return 0;
}
int32_t registraSlot1(char**, int32_t sezione) {
    eventi.push_back("sezione" + std::to_string(sezione));
    return 0;
}
int32_t registraSlot4(char**, const char* dati, int32_t tipo, int32_t lunghezza) {
    EXPECT_EQ(lunghezza, LUNGHEZZA_RECORD_STAMPA);
    if (dati == nullptr) {
        eventi.push_back("svuota" + std::to_string(tipo));
        return 0;
    }
    eventi.push_back("record" + std::to_string(tipo));
    record30.emplace_back(dati, static_cast<std::size_t>(lunghezza));
    return 0;
}
int32_t registraSlot3(char**, int32_t) {
    eventi.push_back("avanza");
    return 0;
}

CallbackStampa slot0 = &registraSlot0, slot1 = &registraSlot1, slot3 = &registraSlot3;
CallbackRecordStampa slot4 = &registraSlot4;

struct Etichetta : EtichettaProgresso {
    Eventi testi;
    void impostaTesto(std::string_view t) override { testi.emplace_back(t); }
};

using kal::testing::dec;
namespace sd = pds::stampa_dmag;
namespace sp = pds::stampa_parametri;

using testing::testo;

char carattere(const std::string& r, const pds::Campo& c) {
    return *pds::posto(r.data(), c);
}
// A text field's expected content: the text, blank-padded to the field's length.
std::string riempito(std::string testo, const pds::Campo& c) {
    testo.resize(c.lunghezza, ' ');
    return testo;
}

// Company 1 with its agricultural workers; the print of January to March 2024.
class StampaDmagVirtuale : public ::testing::Test {
  protected:
    StampaDmagVirtuale() : stampa(LUNGHEZZA_STAMPA_PARAMETRI, '\0') {
        eventi.clear();
        record30.clear();
        radice.cartellaDati("/usr/lav/0001");
        radice.cartellaDati("/usr/base");
        for (const char* a : {"lavdip", "exdmag", "dmag_evf", "mtele"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        kal::testing::creaArchivio("anagra", "/usr/base/anagra");
        handle = {core::registraHandle<CallbackStampa>(&slot0),
                  core::registraHandle<CallbackStampa>(&slot1),
                  core::registraHandle<CallbackStampa>(&slot3),
                  core::registraHandle<CallbackRecordStampa>(&slot4),
                  core::registraHandle<EtichettaProgresso>(&etichetta)};
        for (auto [slot, h] : {std::pair{0, 0}, {1, 1}, {3, 2}, {4, 3}})
            pds::setIntero(stampa.data(), sp::SP_CALLBACK,
                           static_cast<int32_t>(handle[static_cast<std::size_t>(h)]), slot);
        pds::setIntero(stampa.data(), sp::SP_FINESTRA, static_cast<int32_t>(handle[4]));
        char* o = pds::posto(stampa.data(), sp::SP_OPZIONI);
        pds::setIntero(o, par::PAR_ANNO, 2024);
        pds::setIntero(o, par::PAR_MESE, 1);
        pds::setIntero(o, par::PAR_ULTIMO_MESE, 3);
        pds::setIntero(o, par::PAR_AZIENDA, 1);
        pds::setTesto(o, par::PAR_FILTRO_POSIZIONE, "");
        pds::setTesto(stampa.data(), sp::SP_CODICE_LAVORO, "DMAG");
        azienda = std::string(2048, ' ');
        pds::setTesto(azienda.data(), pds::lavditte::LD_CODICE_FISCALE, "01234567890");
        pds::setTesto(azienda.data(), pds::lavditte::LD_RAGIONE_SOCIALE, "AGRICOLA SU");
    }
    ~StampaDmagVirtuale() override {
        for (uint32_t h : handle)
            core::rilasciaHandle(h);
    }

    std::string lavoratore(int numero, const char* codice, const char* cognome) {
        const std::string r = kal::testing::CostruttoreRecord("lavdip")
                                  .testo("LV_TIPO", "A")
                                  .intero("LV_NUMERO", numero)
                                  .intero("LV_ANNO", 2024)
                                  .testo("LV_COGNOME", cognome)
                                  .testo("LV_NOME", "MARIO")
                                  .testo("LV_CODICE_LAVORATORE", codice)
                                  .dati();
        kal::testing::aggiungiRecord("/usr/lav/0001/lavdip", r);
        return r;
    }
    void recordMC(const char* codice, int mese, char tipoManodopera,
                  const char* posizione = POSIZIONE) {
        std::string r = kal::testing::CostruttoreRecord("mtele")
                            .testo("MT_TIPO", "MC")
                            .intero("MT_MESE", mese)
                            .intero("MT_ANNO", 2024)
                            .testo("MT_POSIZIONE", posizione)
                            .testo("MT_LAVORATORE", codice)
                            .intero("MT_PROGRESSIVO", 1)
                            .testo("MT_COGNOME", "ROSSI")
                            .testo("MT_NOME", "MARIO")
                            .dati();
        *pds::posto(r.data(), pds::mtele::DMAGD_TIPMAN) = tipoManodopera;
        pds::setDec(r.data(), pds::mtele::DMAGD_ACCANTONAMENTO_2, dec("120.50"));
        pds::setDec(r.data(), pds::mtele::DMAGD_ACCANTONAMENTO_1, dec("80"));
        kal::testing::aggiungiRecord("/usr/lav/0001/mtele", r);
    }
    void elemento(const char* codice, int anno, int mese, int numero = 1,
                  const char* posizione = POSIZIONE) {
        std::string r = kal::testing::CostruttoreRecord("exdmag")
                            .intero("EXD_ANNO", anno)
                            .intero("EXD_MESE", mese)
                            .testo("EXD_POSIZIONE", posizione)
                            .testo("EXD_LAVORATORE", codice)
                            .intero("EXD_PROGRESSIVO", 1)
                            .intero("EXD_PROGRESSIVO_2", numero)
                            .testo("DMAGR_ZONAT", "2 ")
                            .testo("DMAGR_TIPCONTRC", "A01")
                            .testo("EXD_LETTERA", "R")
                            .testo("DMAGR_ISTAT", "058091")
                            .decimale("DMAGR_GIORNI", std::to_string(20 + mese))
                            .decimale("DMAGR_RETRIB", "1500")
                            .dati();
        kal::testing::aggiungiRecord("/usr/lav/0001/exdmag", r);
    }
    void evento(const char* codice, int mese, int numeroEvento, int dal, int al) {
        std::string r = kal::testing::CostruttoreRecord("dmag_evf")
                            .intero("EVF_ANNO", 2024)
                            .intero("EVF_MESE", mese)
                            .testo("EVF_POSIZIONE", POSIZIONE)
                            .testo("EVF_LAVORATORE", codice)
                            .intero("EVF_PROGRESSIVO", 1)
                            .intero("EVF_PROGRESSIVO_2", 1)
                            .intero("EVF_PROGRESSIVO_3", numeroEvento)
                            .dati();
        pds::setData(r.data(), pds::dmag_evf::EVF_DAT_DAL, core::numeroGiorno(2024, mese, dal));
        pds::setData(r.data(), pds::dmag_evf::EVF_DAT_AL, core::numeroGiorno(2024, mese, al));
        pds::setDec(r.data(), pds::dmag_evf::EVF_RETRPERSGG, dec("55"));
        kal::testing::aggiungiRecord("/usr/lav/0001/dmag_evf", r);
    }
    void filtro(const char* posizione) {
        pds::setTesto(pds::posto(stampa.data(), sp::SP_OPZIONI), par::PAR_FILTRO_POSIZIONE,
                      posizione);
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string stampa, azienda;
    Etichetta etichetta;
    std::vector<uint32_t> handle;
};

TEST_F(StampaDmagVirtuale, ElementiDeiMesiScelti) {
    const std::string rossi = lavoratore(1, ROSSI, "ROSSI");
    recordMC(ROSSI, 1, '1');
    for (int mese : {1, 2, 3, 4})
        elemento(ROSSI, 2024, mese);
    elemento(ROSSI, 2023, 2);
    elemento(ROSSI, 2025, 1);
    EXPECT_EQ(fnStampaDmagVirtualeDipendente(stampa.data(), azienda.data(), rossi.data()), 3);
    EXPECT_EQ(eventi, (Eventi{"svuota30", "record30", "aree", "record30", "sezione1", "record30",
                              "sezione2", "record30", "sezione2", "record30", "sezione2"}));
    ASSERT_EQ(record30.size(), 5u);
    const std::string& testata = record30[0];
    EXPECT_EQ(pds::intero(testata.data(), sd::SD_ANNO), 2024);
    EXPECT_EQ(pds::intero(testata.data(), sd::SD_MESE), 1);
    EXPECT_EQ(pds::intero(testata.data(), sd::SD_ULTIMO_MESE), 3);
    EXPECT_EQ(testo(testata, sd::SD_CODICE_AZIENDA), "01234567890     ");
    EXPECT_EQ(testo(testata, sd::SD_NOME_AZIENDA), riempito("AGRICOLA SU", sd::SD_NOME_AZIENDA));
    EXPECT_EQ(testo(testata, sd::SD_CODICE_STAMPA), "DMAG");
    const std::string& blocco = record30[1];
    EXPECT_EQ(testo(blocco, sd::SD_LAVORATORE), ROSSI);
    EXPECT_EQ(testo(blocco, sd::SD_COGNOME), riempito("ROSSI", sd::SD_COGNOME));
    EXPECT_EQ(testo(blocco, sd::SD_NOME), riempito("MARIO", sd::SD_NOME));
    EXPECT_EQ(carattere(blocco, sd::SD_TIPO_MANODOPERA), '1');
    EXPECT_EQ(pds::dec(blocco.data(), sd::SD_ACCANTONAMENTO_2), dec("120.50"));
    EXPECT_EQ(pds::dec(blocco.data(), sd::SD_ACCANTONAMENTO_1), dec("80"));
    EXPECT_EQ(testo(blocco, sd::SD_TESTO_MANODOPERA), "- OTD (Operaio tempo determinato)  ");
    for (int m = 0; m < 3; ++m) {
        const std::string& riga = record30[2 + static_cast<std::size_t>(m)];
        EXPECT_EQ(pds::intero(riga.data(), sd::SD_MESE_ELEMENTO), m + 1);
        EXPECT_EQ(testo(riga, sd::SD_ZONA), "2 ");
        EXPECT_EQ(testo(riga, sd::SD_CONTRATTO), "A01");
        EXPECT_EQ(carattere(riga, sd::SD_TIPO_RETRIBUZIONE), 'R');
        EXPECT_EQ(pds::dec(riga.data(), sd::SD_GIORNI), dec(std::to_string(21 + m)));
        EXPECT_EQ(pds::dec(riga.data(), sd::SD_RETRIBUZIONE), dec("1500"));
        EXPECT_EQ(testo(riga, sd::SD_ISTAT), "058091");
    }
    EXPECT_EQ(etichetta.testi.front(),
              " |Dipendente [ROSSI                    ]|           [MARIO                    ]|");
}

TEST_F(StampaDmagVirtuale, SenzaElementiNeiMesiNonStampaNulla) {
    const std::string rossi = lavoratore(1, ROSSI, "ROSSI");
    recordMC(ROSSI, 5, '1');
    elemento(ROSSI, 2024, 5);
    elemento(VERDI, 2024, 2);
    EXPECT_EQ(fnStampaDmagVirtualeDipendente(stampa.data(), azienda.data(), rossi.data()), 0);
    EXPECT_EQ(eventi, Eventi{"svuota30"}) << "no heading and no pending areas";
}

TEST_F(StampaDmagVirtuale, SenzaRecordMCSoloLaTestata) {
    const std::string rossi = lavoratore(1, ROSSI, "ROSSI");
    elemento(ROSSI, 2024, 1);
    elemento(ROSSI, 2024, 2);
    EXPECT_EQ(fnStampaDmagVirtualeDipendente(stampa.data(), azienda.data(), rossi.data()), 0);
    EXPECT_EQ(eventi, (Eventi{"svuota30", "record30", "aree"}));
}

TEST_F(StampaDmagVirtuale, TipoDiManodoperaERegistro) {
    const std::string rossi = lavoratore(1, ROSSI, "ROSSI");
    recordMC(ROSSI, 1, '2');
    elemento(ROSSI, 2024, 1);
    kal::testing::aggiungiRecord("/usr/base/anagra", kal::testing::CostruttoreRecord("anagra")
                                                         .testo("AN_CODICE", ROSSI)
                                                         .testo("AN_221", "H501")
                                                         .testo("AN_225", "M")
                                                         .testo("AN_189", "ROMA")
                                                         .testo("AN_219", "RM")
                                                         .testo("AN_91", "VIA APPIA 1")
                                                         .testo("AN_123", "FROSINONE")
                                                         .testo("AN_121", "FR")
                                                         .testo("AN_86", "03100")
                                                         .dati());
    // What an earlier worker left in the address field is blanked before the copy.
    std::memset(pds::posto(pds::posto(stampa.data(), sp::SP_AREA_TESTO), sd::SD_INDIRIZZO), 'X',
                sd::SD_INDIRIZZO.lunghezza);
    ASSERT_EQ(fnStampaDmagVirtualeDipendente(stampa.data(), azienda.data(), rossi.data()), 1);
    const std::string& blocco = record30[1];
    EXPECT_EQ(testo(blocco, sd::SD_TESTO_MANODOPERA), "- OTI (Operaio tempo indeterminato)");
    EXPECT_EQ(testo(blocco, sd::SD_COMUNE_NASCITA), "H501");
    EXPECT_EQ(carattere(blocco, sd::SD_SESSO), 'M');
    EXPECT_EQ(testo(blocco, sd::SD_LUOGO_NASCITA), riempito("ROMA", sd::SD_LUOGO_NASCITA));
    EXPECT_EQ(testo(blocco, sd::SD_PROVINCIA_NASCITA), "RM");
    EXPECT_EQ(testo(blocco, sd::SD_INDIRIZZO), "VIA APPIA 1" + std::string(24, ' '));
    EXPECT_EQ(testo(blocco, sd::SD_RESIDENZA), riempito("FROSINONE", sd::SD_RESIDENZA));
    EXPECT_EQ(testo(blocco, sd::SD_PROVINCIA), "FR");
    EXPECT_EQ(testo(blocco, sd::SD_CAP), "03100");
}

TEST_F(StampaDmagVirtuale, IlPrimoEventoFigurativoDellElemento) {
    const std::string rossi = lavoratore(1, ROSSI, "ROSSI");
    recordMC(ROSSI, 1, '1');
    elemento(ROSSI, 2024, 1);
    elemento(ROSSI, 2024, 2);
    evento(ROSSI, 1, 2, 20, 22);
    evento(ROSSI, 1, 1, 8, 10);
    ASSERT_EQ(fnStampaDmagVirtualeDipendente(stampa.data(), azienda.data(), rossi.data()), 2);
    const std::string& gennaio = record30[2];
    EXPECT_EQ(pds::data(gennaio.data(), sd::SD_EVENTO_DAL), core::numeroGiorno(2024, 1, 8));
    EXPECT_EQ(pds::data(gennaio.data(), sd::SD_EVENTO_AL), core::numeroGiorno(2024, 1, 10));
    EXPECT_EQ(pds::dec(gennaio.data(), sd::SD_EVENTO_RETRIBUZIONE_PERSA), dec("55"));
    // February has no event: zero dates and amount, not January's.
    const std::string& febbraio = record30[3];
    EXPECT_EQ(pds::data(febbraio.data(), sd::SD_EVENTO_DAL), 0);
    EXPECT_EQ(pds::data(febbraio.data(), sd::SD_EVENTO_AL), 0);
    EXPECT_EQ(pds::dec(febbraio.data(), sd::SD_EVENTO_RETRIBUZIONE_PERSA), core::Dec{});
}

TEST_F(StampaDmagVirtuale, IlFiltroDellaPosizioneTieneTuttiIMesiDelLavoratore) {
    const std::string rossi = lavoratore(1, ROSSI, "ROSSI");
    recordMC(ROSSI, 1, '1');
    // Between the worker's months lie rows of another worker and of another position.
    for (int mese : {1, 2, 3}) {
        elemento(ROSSI, 2024, mese);
        elemento(ROSSI, 2024, mese, 1, ALTRA_POSIZIONE);
        elemento(VERDI, 2024, mese);
    }
    filtro(POSIZIONE);
    EXPECT_EQ(fnStampaDmagVirtualeDipendente(stampa.data(), azienda.data(), rossi.data()), 3);
    EXPECT_EQ(testo(record30[0], sd::SD_POSIZIONE), POSIZIONE);
    filtro("          ");
    record30.clear();
    EXPECT_EQ(fnStampaDmagVirtualeDipendente(stampa.data(), azienda.data(), rossi.data()), 6);
}

TEST_F(StampaDmagVirtuale, LaDittaSommaISuoiLavoratori) {
    lavoratore(1, ROSSI, "ROSSI");
    lavoratore(2, VERDI, "VERDI");
    recordMC(ROSSI, 1, '1');
    recordMC(VERDI, 2, '2');
    elemento(ROSSI, 2024, 1);
    elemento(VERDI, 2024, 2);
    elemento(VERDI, 2024, 3);
    EXPECT_EQ(fnStampaDmagVirtualeAzienda(stampa.data(), azienda.data()), 3);
    // Each printed worker gets the heading and the pending areas before his block.
    EXPECT_EQ(std::count(eventi.begin(), eventi.end(), "aree"), 2);
    EXPECT_EQ(std::count(eventi.begin(), eventi.end(), "sezione1"), 2);
}

TEST_F(StampaDmagVirtuale, SenzaLavdipNessunaStampa) {
    radice.cartellaDati("/usr/lav/0002");
    pds::setIntero(pds::posto(stampa.data(), sp::SP_OPZIONI), par::PAR_AZIENDA, 2);
    EXPECT_EQ(fnStampaDmagVirtualeAzienda(stampa.data(), azienda.data()), 0);
    EXPECT_TRUE(eventi.empty());
}

TEST_F(StampaDmagVirtuale, LaStampaDelleDitteSelezionate) {
    kal::testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
    kal::testing::aggiungiRecord("/usr/lav/base/lavditte",
                                 kal::testing::CostruttoreRecord("lavditte")
                                     .testo("LD_TIPO", "A")
                                     .intero("LD_DITTA", 1)
                                     .testo("LD_RAGIONE_SOCIALE", "AGRICOLA")
                                     .testo("LD_RAGIONE_SOCIALE_2", "SUD")
                                     .dati());
    lavoratore(1, ROSSI, "ROSSI");
    recordMC(ROSSI, 1, '1');
    elemento(ROSSI, 2024, 1);
    const std::string lista = radice.home() + "/ditte.sel";
    std::ofstream(lista) << "1\n";
    lista.copy(pds::posto(stampa.data(), sp::SP_LISTA_DITTE), lista.size());
    pds::setIntero(stampa.data(), sp::SP_NUMERO_DITTE, 1);
    EXPECT_EQ(sbStampaDmagVirtualeW32(stampa.data()), 1);
    EXPECT_EQ(eventi.back(), "avanza");
    ASSERT_GE(etichetta.testi.size(), 2u);
    EXPECT_EQ(etichetta.testi[1], "Azienda    [   1] [AGRICOLA SUD                       ]|");
}

}  // namespace
}  // namespace kal::filing
