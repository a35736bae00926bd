#include "payslip_engine/testata/fine_apprendistato.hpp"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/data_riferimento_ditta.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/intervallo_apprendista.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/presenze_azienda.hpp"
#include "platform/labor/stores.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ac = labor::accordi;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace tc = pds::tabco;
namespace tq = pds::tabqu;
namespace tv = pds::tabco_voci;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr const char* CARTELLA_TABELLE = "/usr/pag/base";
constexpr int STILE_AVVISO = 12;
constexpr int STILE_DOMANDA = 140;
constexpr int SLOT_STORICO = 5;

// The qualification record of `codice` in the qualification table; true when read.
bool leggiQualifica(int codice, char* record) {
    std::memset(record, 0, static_cast<std::size_t>(tq::tracciato.lunghezza));
    return codice != 0 &&
           labor::svc4::LeggiArchivioLire_Euro(codice, 1, '2', ARCHIVIO_TABQU, record, 1) == 1;
}

// The contract code of the master as the agreement tables number it.
int codiceContratto(const char* anagrafica) {
    std::vector<char> chiave(static_cast<std::size_t>(tc::tracciato.lunghezza), 0);
    pds::setTesto(chiave.data(), tc::TC_CONTRATTO, pds::testo(anagrafica, dip::DIP_CONTRATTO));
    return pds::intero(chiave.data(), tc::TC_CONTRATTO_NUMERO);
}

// The apprenticeship interval in force for the master at the reference date; the reader's status
// (1 read), with `trovato` and the interval's end.
int leggiIntervallo(const ac::StrutturaArchTabco& richiesta, int32_t inizio, int32_t riferimento,
                    int azienda, const char* busta, char* intervallo, int32_t* trovato,
                    int32_t* fine) {
    ac::StrutturaIntervalloApprendista s{};
    s.Richiesta = richiesta;
    s.InizioApprendistato = inizio;
    s.DataRiferimento = riferimento;
    s.TipoRiferimento = 2;
    s.Ditta = azienda;
    s.Busta = busta;
    const int esito = ac::sbLeggiIntervalloApprendistaW32(&s, intervallo, trovato);
    if (fine != nullptr) *fine = s.FineIntervallo;
    return esito;
}

bool turnoMeseSfalsato(int azienda) {
    std::vector<char> ditta(static_cast<std::size_t>(dt::tracciato.lunghezza), 0);
    return labor::stores::fnLAVLeggiDittaW32(azienda, "PAG", ditta.data(), 0) == 0 &&
           pds::lettera(ditta.data(), dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' &&
           pds::lettera(ditta.data(), dt::DT_ORARIO_CALCOLATO) == 'S';
}

// The year and month of the payslip's period: the month before under the shifted month.
void periodoBusta(const char* busta, bool sfalsato, int* anno, int* mese) {
    *anno = pds::intero(busta, bu::BU_ANNO);
    *mese = pds::intero(busta, bu::BU_MESE);
    if (sfalsato && --*mese < 1) {
        *mese = 12;
        --*anno;
    }
}

bool ultimoGiornoMese(int32_t data) {
    const core::DataCivile d = core::dataDaNumero(data);
    return d.giorno == fnGiorniMese(d.mese, d.anno);
}

void scriviSlot(char* anagrafica, int slot, const char* qualifica, int32_t data) {
    pds::setLettera(anagrafica, dip::DIP_STORICO_PRESENTE, 'S');
    pds::setIntero(anagrafica, dip::DIP_STORICO_QUALIFICA,
                   pds::intero(anagrafica, dip::DIP_QUALIFICA), slot);
    pds::setData(anagrafica, dip::DIP_STORICO_DATA, data, slot);
    pds::setLettera(anagrafica, dip::DIP_STORICO_672,
                    pds::lettera(anagrafica, dip::DIP_PERMESSI_IN_ORE), slot);
    pds::setLettera(anagrafica, dip::DIP_STORICO_1769,
                    pds::lettera(anagrafica, dip::DIP_UNITA_EX_FESTIVITA), slot);
    const bool tipo = pds::inizia(qualifica, tq::TQ_70, "O2") ||
                      pds::inizia(qualifica, tq::TQ_70, "I2") ||
                      pds::lettera(anagrafica, dip::DIP_FLAG_PART_TIME) == 'S';
    const bool segno = tipo && !pds::dec(anagrafica, dip::DIP_ORE_MENSILI_PROPRIE).zero();
    pds::setLettera(anagrafica, dip::DIP_STORICO_SEGNO, segno ? 'S' : 'N', slot);
}

void copiaSlot(char* verso, const char* da, int slot) {
    for (const pds::Campo* c :
         {&dip::DIP_STORICO_QUALIFICA, &dip::DIP_STORICO_DATA, &dip::DIP_STORICO_672,
          &dip::DIP_STORICO_1769, &dip::DIP_STORICO_SEGNO})
        std::memcpy(pds::posto(verso, *c, slot), pds::posto(da, *c, slot), c->lunghezza);
    pds::copia(verso, da, dip::DIP_STORICO_PRESENTE);
}

}  // namespace

void sbAggiornaStoricoQualifiche(char* anagrafica, const char* qualifica, int32_t data,
                                 char* secondaCopia, int modo, int rimuovi) {
    if (rimuovi == 0) {
        int slot = 0;
        if (pds::lettera(anagrafica, dip::DIP_STORICO_PRESENTE) == 'S') {
            // The first free slot; with all five taken the oldest place, slot 0, is reused.
            for (int i = 0; i < SLOT_STORICO; ++i)
                if (pds::intero(anagrafica, dip::DIP_STORICO_QUALIFICA, i) == 0) {
                    slot = i;
                    break;
                }
        }
        scriviSlot(anagrafica, slot, qualifica, data);
        if ((modo == 2 || modo == 3) && secondaCopia != nullptr)
            copiaSlot(secondaCopia, anagrafica, slot);
        return;
    }
    const int codice = pds::intero(qualifica, tq::TQ_CODICE);
    for (int slot = 0; slot < SLOT_STORICO; ++slot) {
        if (pds::intero(anagrafica, dip::DIP_STORICO_QUALIFICA, slot) != codice ||
            pds::data(anagrafica, dip::DIP_STORICO_DATA, slot) != data)
            continue;
        pds::setIntero(anagrafica, dip::DIP_STORICO_QUALIFICA, 0, slot);
        pds::setData(anagrafica, dip::DIP_STORICO_DATA, 0, slot);
        pds::setLettera(anagrafica, dip::DIP_STORICO_672, ' ', slot);
        pds::setLettera(anagrafica, dip::DIP_STORICO_1769, ' ', slot);
        pds::setLettera(anagrafica, dip::DIP_STORICO_SEGNO, 'N', slot);
        if (slot == 0) pds::setLettera(anagrafica, dip::DIP_STORICO_PRESENTE, 'N');
        return;
    }
}

int fnApprendistatoConcluso(CalcoloBustaContext* /*ctx*/, char* busta, int azienda, int32_t* fine,
                            char* intervallo, int* flag) {
    if (fine != nullptr) *fine = 0;
    if (intervallo != nullptr) std::memset(intervallo, 0, ac::LUNGHEZZA_INTERVALLO_APPRENDISTA);
    if (flag != nullptr) *flag = 0;
    std::vector<char> anagrafica(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            anagrafica.data(), pds::intero(busta, bu::BU_ANNO),
            pds::intero(busta, bu::BU_DIPENDENTE), labor::files::MODO_LEGGI, 1) != 0)
        return 0;
    const char* a = anagrafica.data();
    if (pds::intero(a, dip::DIP_QUALIFICA_POST_APPRENDISTATO) == 0) return 0;
    std::vector<char> qualifica(static_cast<std::size_t>(tq::tracciato.lunghezza), 0);
    if (!leggiQualifica(pds::intero(a, dip::DIP_QUALIFICA), qualifica.data()) ||
        pds::lettera(qualifica.data(), tq::TQ_70) != 'A')
        return 0;
    int32_t inizio = pds::data(a, dip::DIP_DATA_LIVELLO);
    if (inizio == 0) inizio = pds::data(a, dip::DIP_DATA_ASSUNZIONE);
    int32_t riferimento = 0;
    sbDataRiferimentoBustaDitta(busta, azienda, &riferimento);
    ac::StrutturaArchTabco richiesta{};
    ac::sbImpostaStruttura_ArchTabcoW32(&richiesta, CARTELLA_TABELLE, '1', codiceContratto(a),
                                        pds::lettera(a, dip::DIP_LIVELLO), 'A');
    std::memcpy(richiesta.TestoLivello, pds::posto(a, dip::DIP_LIVELLO_QUALIFICA),
                sizeof richiesta.TestoLivello);
    int32_t progressivo = pds::intero(a, dip::DIP_PROGRESSIVO_LIVELLO);
    if (progressivo == 0 && ac::fnLetturaProgressivoLivelloW32(&richiesta, &progressivo) < 0)
        return 0;
    if (progressivo == 0) return 0;
    richiesta.Progressivo = progressivo;
    std::vector<char> letto(ac::LUNGHEZZA_INTERVALLO_APPRENDISTA, 0);
    int32_t trovato = 0;
    int32_t fineIntervallo = 0;
    if (leggiIntervallo(richiesta, inizio, riferimento, azienda, busta, letto.data(), &trovato,
                        &fineIntervallo) != 1 ||
        trovato != 1)
        return 0;
    if (fine != nullptr) *fine = fineIntervallo;
    auto concluso = [&](const std::vector<char>& i) {
        return pds::intero(i.data(), tv::TV_INT_NUMERO) == tv::TV_INT_CONCLUSO;
    };
    if (concluso(letto)) {
        if (intervallo != nullptr) std::memcpy(intervallo, letto.data(), letto.size());
        return 1;
    }
    // An interval ending on the last day of the period's month: the apprenticeship may end with
    // it, which the tables tell when the start is taken one day earlier.
    int anno = 0, mese = 0;
    periodoBusta(busta, turnoMeseSfalsato(azienda), &anno, &mese);
    if (fineIntervallo == 0) return 0;
    const core::DataCivile f = core::dataDaNumero(fineIntervallo);
    if (f.anno != anno || f.mese != mese || !ultimoGiornoMese(fineIntervallo)) return 0;
    std::vector<char> secondo(ac::LUNGHEZZA_INTERVALLO_APPRENDISTA, 0);
    trovato = 0;
    if (leggiIntervallo(richiesta, inizio - 1, riferimento, azienda, busta, secondo.data(),
                        &trovato, nullptr) != 1 ||
        trovato != 1 || !concluso(secondo))
        return 0;
    if (intervallo != nullptr) std::memcpy(intervallo, secondo.data(), secondo.size());
    if (flag != nullptr) *flag = 1;
    return 1;
}

int fnCambioQualificaFineApprendistato(CalcoloBustaContext* ctx, char* busta, int azienda,
                                       char* secondaCopia, int modo, int* prosegui, int fase) {
    if (prosegui != nullptr) *prosegui = 1;
    if (pds::lettera(busta, bu::BU_GENERE) == 'A') return 0;
    std::vector<char> anagrafica(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            anagrafica.data(), pds::intero(busta, bu::BU_ANNO),
            pds::intero(busta, bu::BU_DIPENDENTE), labor::files::MODO_LEGGI, 1) != 0)
        return 0;
    int32_t fine = 0;
    int flag = 0;
    std::vector<char> intervallo(ac::LUNGHEZZA_INTERVALLO_APPRENDISTA, 0);
    if (fnApprendistatoConcluso(ctx, busta, azienda, &fine, intervallo.data(), &flag) == 0)
        return 0;
    int32_t riferimento = 0;
    sbDataRiferimentoBustaDitta(busta, azienda, &riferimento);
    if ((fine == 0 || riferimento < fine) && flag == 0) return 0;
    const bool presenze = labor::svc5::CheckModPresenze_Azi(azienda, 1) != 0;
    int anno = 0, mese = 0;
    periodoBusta(busta, presenze && turnoMeseSfalsato(azienda), &anno, &mese);
    const int32_t inizioPeriodo =
        core::dataValida(anno, mese, 1) ? core::numeroGiorno(anno, mese, 1) : 0;
    const core::DataCivile f = core::dataDaNumero(fine);
    const bool nelMese = fine != 0 && f.anno == anno && f.mese == mese;
    if (fase == FASE_INSERIMENTO) {
        if (flag != 0 || fine == 0 || fine >= inizioPeriodo) return 0;
        if (fnMessaggioBusta(10, 15, 0, STILE_DOMANDA,
                             "Sebbene sia stato ultimato il periodo di apprendistato, sulla scheda "
                             "anagrafica risulta ancora presente la qualifica di apprendista.\nSi "
                             "vuole elaborare ugualmente la busta paga?") != 0) {
            if (prosegui != nullptr) *prosegui = 0;
            return 0;
        }
    } else if (!nelMese) {
        return 0;
    }
    char* a = anagrafica.data();
    std::vector<char> qualifica(static_cast<std::size_t>(tq::tracciato.lunghezza), 0);
    if (leggiQualifica(pds::intero(a, dip::DIP_QUALIFICA), qualifica.data()))
        sbAggiornaStoricoQualifiche(a, qualifica.data(), fine, secondaCopia, modo, 0);
    const int nuova = pds::intero(a, dip::DIP_QUALIFICA_POST_APPRENDISTATO);
    pds::setIntero(a, dip::DIP_QUALIFICA, nuova);
    if (leggiQualifica(nuova, qualifica.data()))
        pds::setTesto(a, dip::DIP_TIPO_QUALIFICA, pds::testo(qualifica.data(), tq::TQ_70));
    pds::setIntero(a, dip::DIP_PROGRESSIVO_LIVELLO,
                   pds::intero(intervallo.data(), tv::TV_INT_PROGRESSIVO));
    pds::setData(a, dip::DIP_DATA_QUALIFICA, pds::data(intervallo.data(), tv::TV_INT_FINE));
    pds::setIntero(a, dip::DIP_QUALIFICA_POST_APPRENDISTATO, 0);
    if ((modo == 2 || modo == 3) && secondaCopia != nullptr)
        for (const pds::Campo* c :
             {&dip::DIP_QUALIFICA, &dip::DIP_TIPO_QUALIFICA, &dip::DIP_PROGRESSIVO_LIVELLO,
              &dip::DIP_DATA_QUALIFICA, &dip::DIP_QUALIFICA_POST_APPRENDISTATO})
            pds::copia(secondaCopia, a, *c);
    if (ctx != nullptr) {
        fnAggiornaAnagraficaDipendente(ctx, a, 1);
    } else {
        // The write-back compares the master's year with the payslip's: at entry, before the
        // operation's context is loaded, it gets a context holding only the payslip.
        const auto proprio = std::make_unique<CalcoloBustaContext>();
        proprio->recordBusta = busta;
        fnAggiornaAnagraficaDipendente(proprio.get(), a, 1);
    }
    std::string testo =
        "E' stata cambiata la qualifica sulla scheda anagrafica del dipendente, attribuendo come "
        "qualifica attuale, quella specificata sul campo \"Qualifica post apprendistato\".\n";
    if (fase == FASE_REGISTRAZIONE && !ultimoGiornoMese(fine))
        testo +=
            "Ricordarsi di elaborare successivamente un seconda busta base per il periodo "
            "restante.";
    fnMessaggioBusta(0, 0, 0, STILE_AVVISO, testo.c_str());
    return 0;
}

int fnControlliQualificaApprendista(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (anno <= 2012) return 0;
    const char* a = ctx->anagraficaDipendente;
    const int codice = pds::intero(a, dip::DIP_QUALIFICA);
    std::vector<char> qualifica(static_cast<std::size_t>(tq::tracciato.lunghezza), 0);
    if (!leggiQualifica(codice, qualifica.data())) return 0;
    const std::string tipo(pds::testo(ctx->datiNuovoConguaglio, ab::AB_TIPO_CONTRIBUZIONE));
    auto tra = [&](std::initializer_list<const char*> codici) {
        for (const char* c : codici)
            if (tipo == c) return true;
        return false;
    };
    char nome[52] = {};
    base::FieldCat(pds::posto(a, dip::DIP_COGNOME), dip::DIP_COGNOME.lunghezza,
                   pds::posto(a, dip::DIP_NOME), dip::DIP_NOME.lunghezza, nome, 51);
    // The joined field is blank-padded: the message shows the name without the padding.
    for (int i = 50; i >= 0 && (nome[i] == ' ' || nome[i] == '\0'); --i)
        nome[i] = '\0';
    int esito = 0;
    char testo[900];
    if ((pds::inizia(qualifica.data(), tq::TQ_70, "A1") ||
         pds::inizia(qualifica.data(), tq::TQ_70, "A2")) &&
        tra({"A0", "A1", "A2", "B0", "B1", "B2", "C0", "C1", "C2"})) {
        std::snprintf(testo, sizeof testo,
                      "Al dipendente %s \xe8"
                      " stata associata la qualifica %d - Apprendista con codice "
                      "\"Tipo contribuzione\" uguale a %2.2s.\nTale codice fa riferimento alla "
                      "vecchia normativa dell'apprendistato e non \xe8"
                      " pi\xf9"
                      " valido dal 2013. E' "
                      "obbligatorio, prima del calcolo della busta paga, eseguire i lavori di "
                      "seguito:\n- Aggiornamento tabelle qualifiche;\n- Inserimento qualifiche "
                      "nuovo apprendistato T.U.",
                      nome, codice, tipo.c_str());
        fnMessaggioBusta(10, 15, 0, STILE_AVVISO, testo);
        esito = 1;
    }
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int32_t assunzione = pds::data(a, dip::DIP_DATA_ASSUNZIONE);
    const core::DataCivile d = core::dataDaNumero(assunzione);
    const std::string categoria(pds::testo(a, dip::DIP_CATEGORIA));
    if ((anno > 2018 || (anno == 2018 && mese == 12)) && codice != 10006 && codice != 10007 &&
        (categoria == "PB" || categoria == "M1") && tra({"J3", "J5", "K3", "K5"}) &&
        assunzione != 0 && d.anno >= 2017) {
        std::snprintf(testo, sizeof testo,
                      "Il dipendente %s, assunto in data %02d/%02d/%04d, \xe8"
                      " stato inquadrato con una "
                      "qualifica di apprendista professionalizzante percettore di indennit\xe0"
                      " di "
                      "mobilit\xe0"
                      "/trattamento di disoccupazione.\nLa circolare INPS n. 108/2018, "
                      "prevede l'utilizzo di un diverso \"Tipo contribuzione\".\nSe l'azienda "
                      "rientra in questa condizione, occorre, a partire dalla buste di dicembre "
                      "2018, modificare la qualifica dei dipendenti utilizzandone una con \"Tipo "
                      "contribuzione\" = Z0/Z1/Z2/W0/W1/W2.",
                      nome, d.giorno, d.mese, d.anno);
        fnMessaggioBusta(10, 15, 0, STILE_AVVISO, testo);
    }
    return esito;
}

}  // namespace kal::payslip
