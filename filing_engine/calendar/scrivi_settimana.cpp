#include "filing_engine/calendar/scrivi_settimana.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/contatore_tele_r.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/compila_settimana.hpp"
#include "filing_engine/calendar/completamento_calendario.hpp"
#include "filing_engine/calendar/date_finestra.hpp"
#include "filing_engine/calendar/eventi_cig_tele_cg.hpp"
#include "filing_engine/calendar/record_mtele_precedente.hpp"
#include "filing_engine/calendar/tabella_settimana.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace tr = pds::tele_r;
namespace mt = pds::mtele;
namespace bu = pds::buste;
namespace dp = pds::dip;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LAYOUT_TELE_R = 5;
constexpr int LAYOUT_UNICIG_R = 37;

// Section flags of the worker.
constexpr int PRIMO_INDICATORE_LAVORATORE = 40;
constexpr int INDICATORE_RC = 43;
constexpr int INDICATORE_DOMICILIO = 50;
constexpr int INDICATORE_MESE_PRECEDENTE = 61;
constexpr int INDICATORE_RP = 62;
// The flags a flag record "RC" of a further earlier month carries over from its private area.
constexpr int INDICATORI_RECORD_FLAG[] = {63, 64, 65, 66, 67, 68, 69, 70, 71, 77, 80, 95};
constexpr char COPERTURA_ASSENTE = 'X';

void impostaIndicatore(int n) {
    IndicatoriSezioniLavoratore[n - PRIMO_INDICATORE_LAVORATORE] = 'S';
}

bool tipoRP(const char* tipo) {
    return tipo[1] == 'P' && (tipo[0] == 'R' || tipo[0] == 'U');
}
bool tipoRC(const char* tipo) {
    return tipo[1] == 'C' && (tipo[0] == 'R' || tipo[0] == 'U');
}

// The worker's key bytes of the mtele record, from the month to the element progressive, which
// the pay-data records share.
void copiaChiaveMtele(char* r, const char* mtele) {
    std::memcpy(pds::posto(r, tr::TR_MESE), pds::posto(mtele, mt::MT_MESE),
                mt::MT_PROGRESSIVO.fine() - mt::MT_MESE.offset);
}
bool stessaChiaveMtele(const char* r, const char* mtele) {
    return std::memcmp(pds::posto(r, tr::TR_MESE), pds::posto(mtele, mt::MT_MESE),
                       mt::MT_PROGRESSIVO.fine() - mt::MT_MESE.offset) == 0;
}

// The worker's key of `mtele` under `tipo`, with tele_r progressive and counter.
void chiaveLavoratore(char* r, const char* tipo, const char* mtele, int progressivo,
                      int contatore) {
    std::memcpy(pds::posto(r, tr::TR_TIPO), tipo, tr::TR_TIPO.lunghezza);
    copiaChiaveMtele(r, mtele);
    pds::setIntero(r, tr::TR_PROGRESSIVO_2, progressivo);
    pds::setIntero(r, tr::TR_PROGRESSIVO_3, contatore);
}

int numeroGruppo(const char* r, int n) {
    return pds::intero(r, tr::TR_SETTIMANA_NUMERO, n);
}
char coperturaGruppo(const char* r, int n) {
    return *pds::posto(r, tr::TR_SETTIMANA_TIPO, n);
}
bool gruppoSenzaCodici(const char* r, int n) {
    const char* codici = pds::posto(r, tr::TR_SETTIMANA_EVENTI, n);
    return std::all_of(codici, codici + tr::TR_SETTIMANA_EVENTI.lunghezza,
                       [](char c) { return c == ' ' || c == '\0'; });
}

// Clears the groups after week `settimana` whose coverage is 'X'.
void azzeraAssentiDopo(char* r, int settimana) {
    for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n)
        if (numeroGruppo(r, n) > settimana && coperturaGruppo(r, n) == COPERTURA_ASSENTE)
            sbAzzeraSettimana(r, n);
}

// Takes the group of week `settimana` out, the following groups moving up (only when its
// coverage is 'X' unless `sempre`).
void togliGruppo(char* r, int settimana, bool sempre) {
    for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n) {
        if (numeroGruppo(r, n) != settimana) continue;
        if (sempre || coperturaGruppo(r, n) == COPERTURA_ASSENTE) sbCompattaSettimane(r, n);
        return;
    }
}

// An archive record of the layout's length with its blank image.
struct RecordArchivio {
    std::vector<char> dati;
    std::span<char> span;
    char* p() { return dati.data(); }
};

// The blank image of a pay-data layout: it depends on the layout only, so each is made once.
struct ImmagineVuota {
    std::vector<char> dati = std::vector<char>(LUNGHEZZA_RECORD, 0);
    int esito = 1;
};
ImmagineVuota creaImmagineVuota(int layout) {
    ImmagineVuota i;
    i.esito = labor::svc4::fnLAVAzzeraBufferConLimiteW32(i.dati.data(), LUNGHEZZA_RECORD, layout);
    return i;
}
const ImmagineVuota& immagineVuota(bool uniemensCig) {
    static const ImmagineVuota teleR = creaImmagineVuota(LAYOUT_TELE_R);
    static const ImmagineVuota unicigR = creaImmagineVuota(LAYOUT_UNICIG_R);
    return uniemensCig ? unicigR : teleR;
}

RecordArchivio recordVuoto(const std::vector<char>& vuoto, int lunghezza) {
    RecordArchivio r;
    r.dati = vuoto;
    r.dati.resize(std::max<std::size_t>(vuoto.size(), static_cast<std::size_t>(lunghezza)), 0);
    r.span = std::span<char>(r.dati.data(), static_cast<std::size_t>(lunghezza));
    return r;
}

// The "CC" classification from the worker's "DC" record of the reference month.
void classificazioneMeseRiferimento(char* r, const char* parametri, const char* mtele, int anno,
                                    int mese) {
    std::vector<char> dc(LUNGHEZZA_RECORD, 0);
    if (fnCercaRecordMtele(aziendaParametri(parametri), "DC", anno, mese, nullptr,
                           pds::posto(mtele, mt::MT_LAVORATORE), 1, dc.data()) != 1)
        return;
    const char* d = dc.data();
    if (std::memcmp(pds::posto(d, mt::MT_POSIZIONE), pds::posto(mtele, mt::MT_POSIZIONE), 10) != 0)
        std::memcpy(pds::posto(r, tr::TR_POSIZIONE_C), pds::posto(d, mt::MT_POSIZIONE),
                    tr::TR_POSIZIONE_C.lunghezza);
    *pds::posto(r, tr::TR_QUALIFICA_C) = pds::lettera(d, mt::MT_TIPO_LAVORATORE);
    if (pds::lettera(d, mt::MT_PART_TIME) != pds::lettera(mtele, mt::MT_PART_TIME))
        *pds::posto(r, tr::TR_PART_TIME_C) = pds::lettera(d, mt::MT_PART_TIME);
    if (pds::lettera(d, mt::MT_TEMPO_DETERMINATO) != pds::lettera(mtele, mt::MT_TEMPO_DETERMINATO))
        *pds::posto(r, tr::TR_TEMPO_DETERMINATO_C) = pds::lettera(d, mt::MT_TEMPO_DETERMINATO);
    std::memcpy(pds::posto(r, tr::TR_TIPO_CONTRIBUZIONE_C),
                pds::posto(d, mt::MT_TIPO_CONTRIBUZIONE), tr::TR_TIPO_CONTRIBUZIONE_C.lunghezza);
}

// The worker type of a "CC" record: the supplementary data's, else the employee's, when it is one
// of the agricultural and fishing kinds; "0 " otherwise.
void tipoLavoratoreCC(char* r, const char* altriDati, const char* dipendente) {
    const char* categoria =
        altriDati != nullptr ? pds::posto(altriDati, pds::abuste::AB_CATEGORIA) : nullptr;
    const char* tipo = categoria != nullptr && categoria[0] != ' ' && categoria[0] != '\0'
                           ? categoria
                           : pds::posto(dipendente, dp::DIP_CATEGORIA);
    sbImpostaCategoriaTeleR(r, tipo);
}

// The flag record "RC" of a further earlier month: the key of the "RP" record under "RC" and the
// flags its previous-month set brought.
int scriviRecordIndicatori(isam::ArchivioAperto& archivio, const std::vector<char>& vuoto,
                           const char* mtele, int progressivo, const char* privati) {
    RecordArchivio r = recordVuoto(vuoto, archivio.lunghezzaRecord());
    chiaveLavoratore(r.p(), "RC", mtele, progressivo, 0);
    char blocco[NUMERO_INDICATORI_SEZIONE];
    std::fill(std::begin(blocco), std::end(blocco), ' ');
    for (int n : INDICATORI_RECORD_FLAG)
        if (privati[n] == 'S') blocco[n] = 'S';
    sbImpostaIndicatoriSezioni(blocco, nullptr, r.p(), 0);
    // Flags 61 and 62 (the record's section flags are counted from 40).
    pds::setTesto(r.p(), tr::TR_INDICATORI_SEZIONE, "S",
                  INDICATORE_MESE_PRECEDENTE - PRIMO_INDICATORE_LAVORATORE);
    pds::setTesto(r.p(), tr::TR_INDICATORI_SEZIONE, "S",
                  INDICATORE_RP - PRIMO_INDICATORE_LAVORATORE);
    sbAzzeraIndicatoriDatiAggiuntivi(r.p());
    return fnScriviRecord(archivio.handle(), r.p(), "tele_r");
}

}  // namespace

int fnScriviSettimana(const RigaEvento* righe, const char* parametri, int fdMtele,
                      const char* mtele, const char* busta, const char* dipendente,
                      const char* dipendenteAggiuntivo, const char* tipo, int settimana,
                      RigaEvento* tabella, int32_t dataSettimana, const char* azienda,
                      const char* classiGiorno, const char* altriDati, const char* voci,
                      const char* nuovoConguaglio, int eventiCig,
                      const GiornoLavorabile* giorniLavorabili) {
    const bool uniemensCig = tipo[0] == 'U';
    const char* nome = uniemensCig ? "unicig_r" : "tele_r";
    isam::ArchivioAperto archivio(percorsoArchivioLav(aziendaParametri(parametri), nome), 'u', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), nome);
        return 1;
    }
    const ImmagineVuota& immagine = immagineVuota(uniemensCig);
    if (immagine.esito != 0) return 1;
    const std::vector<char>& vuoto = immagine.dati;
    const int lunghezza = archivio.lunghezzaRecord();
    RecordArchivio record = recordVuoto(vuoto, lunghezza);
    // The home-work header record, only for a "DC" week.
    RecordArchivio testata;
    char* r = record.p();
    const core::DataCivile giorno = core::dataDaNumero(dataSettimana);
    int mesePrecedente = 0, annoPrecedente = 0;
    sbMeseAnnoPrecedente(pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO),
                         &mesePrecedente, &annoPrecedente);
    const bool domicilio = std::memcmp(tipo, "DC", 2) == 0;
    int lettura = 0;
    if (std::memcmp(tipo, "CC", 2) == 0) {
        chiaveLavoratore(r, tipo, mtele, 0, 0);
        pds::setIntero(r, tr::TR_ANNO_RIFERIMENTO_C, giorno.anno);
        pds::setIntero(r, tr::TR_MESE_RIFERIMENTO_C, giorno.mese);
        tipoLavoratoreCC(r, altriDati, dipendente);
        classificazioneMeseRiferimento(r, parametri, mtele, giorno.anno, giorno.mese);
        const int contatore = fnProssimoContatoreTeleR(parametri, r, settimana);
        if (contatore < 0) return 1;
        pds::setIntero(r, tr::TR_PROGRESSIVO_3, contatore);
        lettura = archivio.leggiEsatto(record.span);
    } else if (domicilio) {
        testata = recordVuoto(vuoto, lunghezza);
        chiaveLavoratore(testata.p(), "DC", mtele, 1, 0);
        if (archivio.leggiEsatto(testata.span) != 0) {
            testata = recordVuoto(vuoto, lunghezza);
            chiaveLavoratore(testata.p(), "DC", mtele, 1, 0);
        }
        const char tipoSettimana[2] = {'E', pds::posto(mtele, mt::MT_TIPO)[1]};
        chiaveLavoratore(r, tipoSettimana, mtele, 1, 0);
        const int contatore = fnProssimoContatoreTeleR(parametri, r, settimana);
        if (contatore < 0) return 1;
        pds::setIntero(r, tr::TR_PROGRESSIVO_3, contatore);
        lettura = archivio.leggiEsatto(record.span);
        impostaIndicatore(INDICATORE_DOMICILIO);
    } else if (tipoRC(tipo)) {
        chiaveLavoratore(r, tipo, mtele, 1, 0);
        lettura = archivio.leggiEsatto(record.span);
    } else if (tipoRP(tipo)) {
        RecordArchivio cerca = recordVuoto(vuoto, lunghezza);
        chiaveLavoratore(cerca.p(), tipo, mtele, 0, 0);
        int ultimo = 0;
        bool trovato = false;
        for (int rc = archivio.leggiDaChiave(cerca.span); rc == 0;
             rc = archivio.leggiSuccessivo(cerca.span)) {
            const char* c = cerca.p();
            if (std::memcmp(c, tipo, tr::TR_TIPO.lunghezza) != 0 || !stessaChiaveMtele(c, mtele))
                break;
            if (pds::intero(c, tr::TR_ANNO_RIFERIMENTO) == giorno.anno &&
                pds::intero(c, tr::TR_MESE_RIFERIMENTO) == giorno.mese) {
                std::memcpy(r, c, static_cast<std::size_t>(lunghezza));
                trovato = true;
                break;
            }
            ultimo = std::max(ultimo, static_cast<int>(pds::intero(c, tr::TR_PROGRESSIVO_2)));
        }
        if (trovato) {
            sbDateAssunzioneCessazioneMesePrecedente(r, dipendente, busta, mesePrecedente,
                                                     annoPrecedente);
        } else {
            const int progressivo = ultimo + 1;
            chiaveLavoratore(r, tipo, mtele, progressivo, 0);
            // The month the record refers to, so that the next week of that month finds it even
            // when its previous-month set cannot be built.
            pds::setIntero(r, tr::TR_ANNO_RIFERIMENTO, giorno.anno);
            pds::setIntero(r, tr::TR_MESE_RIFERIMENTO, giorno.mese);
            char privati[NUMERO_INDICATORI_PRIVATI];
            std::fill(std::begin(privati), std::end(privati), ' ');
            if (fnCostruisciRecordMtele(parametri, azienda, dipendente, busta, altriDati, voci,
                                        fdMtele, mtele, r, giorno.mese, giorno.anno, 0,
                                        privati) == 1) {
                impostaIndicatore(INDICATORE_MESE_PRECEDENTE);
                if (!uniemensCig) {
                    if (progressivo >= 2 &&
                        scriviRecordIndicatori(archivio, vuoto, mtele, progressivo, privati) != 0)
                        return 1;
                    if (giorno.mese != mesePrecedente || giorno.anno != annoPrecedente) {
                        std::vector<GiornoLavorabile> vuota;
                        if (giorniLavorabili == nullptr) {
                            vuota.resize(VOCI_GIORNI_LAVORABILI);
                            sbAzzeraGiorniLavorabili(vuota.data(), VOCI_GIORNI_LAVORABILI);
                            giorniLavorabili = vuota.data();
                        }
                        fnCostruisciGiorniMesePrecedente(
                            righe, giorniLavorabili, parametri, mtele, r, azienda, dipendente,
                            dipendenteAggiuntivo, busta, giorno.mese, giorno.anno);
                        fnCostruisciRecordEventiCig(parametri, r, azienda, dipendente,
                                                    dipendenteAggiuntivo, busta, 'P');
                    }
                }
            }
            lettura = 1;
        }
    } else {
        return 0;
    }
    if (!uniemensCig) {
        if (tipoRC(tipo)) impostaIndicatore(INDICATORE_RC);
        if (tipoRP(tipo)) impostaIndicatore(INDICATORE_RP);
    }

    core::Dec totaleGiorno, totaleEvento;
    sbTotaliSettimana(tabella, &totaleGiorno, &totaleEvento);
    if (std::memcmp(tipo, "CC", 2) == 0 && totaleGiorno == totaleEvento) return 0;

    int esito = lettura == 0 ? SETTIMANA_COMPILATA : SETTIMANA_SENZA_DATI;
    if (pds::lettera(busta, bu::BU_GENERE) == 'B' || pds::lettera(busta, bu::BU_BASE_N) == 'N') {
        char data[4];
        core::salvaInt32(data, dataSettimana);
        esito = fnCompilaSettimana(parametri, azienda, dipendente, busta, altriDati, voci,
                                   nuovoConguaglio, mtele, r, domicilio ? testata.p() : nullptr,
                                   classiGiorno, data, settimana, tabella, eventiCig);
    }
    if (tipoRP(tipo)) {
        bool soloPiene = true;
        for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n) {
            const char c = coperturaGruppo(r, n);
            if (c != '1' && c != ' ' && c != '\0') soloPiene = false;
        }
        if (soloPiene) {
            pds::setIntero(r, tr::TR_GIORNI_RETRIBUITI, 0);
            pds::setIntero(r, tr::TR_SETTIMANE, 0);
        }
    }

    const char* nomeScrittura = nome;
    if (esito == SETTIMANA_COMPILATA) {
        const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
        if (tipoRP(tipo) && pds::lettera(azienda, pds::ditte::DT_ORARIO_CALCOLATO) == 'S' &&
            cessazione != 0) {
            char data[4];
            core::salvaInt32(data, cessazione);
            azzeraAssentiDopo(r, fnProgressivoSettimana(data));
        }
        if (tipoRC(tipo) && coperturaGruppo(r, 0) == '0' && gruppoSenzaCodici(r, 0)) {
            sbAzzeraSettimana(r, 0);
            sbCompattaSettimane(r, 0);
        }
        if (uniemensCig && pds::intero(r, tr::TR_PROGRESSIVO_2) != 1) return 0;
        if (fnScriviRecord(archivio.handle(), r, nomeScrittura) != 0) return 1;
        if (domicilio && fnScriviRecord(archivio.handle(), testata.p(), nomeScrittura) != 0)
            return 1;
        return 0;
    }
    if (esito == SETTIMANA_DA_TOGLIERE && (tipoRP(tipo) || tipoRC(tipo))) {
        togliGruppo(r, settimana, tipoRP(tipo));
        return fnScriviRecord(archivio.handle(), r, nomeScrittura) != 0 ? 1 : 0;
    }
    if (tipoRP(tipo)) {
        azzeraAssentiDopo(r, settimana);
        return fnScriviRecord(archivio.handle(), r, nomeScrittura) != 0 ? 1 : 0;
    }
    return 0;
}

}  // namespace kal::filing
