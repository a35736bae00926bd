#include "filing_engine/declarants/collaboratori_sub_calendario.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/calendar/calendario.hpp"
#include "filing_engine/declarants/contratti_collaboratore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/rbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/categoria_spettacolo.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cg = pds::tele_cg;
namespace rb = pds::sub_rbuste;
namespace sa = pds::sub_abuste;
namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ts = pds::tele_s;
namespace tp = pds::tele_p;
namespace tr = pds::tele_r;
namespace lf = labor::files;

using Buffer = std::vector<char>;

// The payslip's R data (its days worked and its absences) from the collaborators' payroll; 0
// read.
int leggiDatiR(int azienda, const char* busta, char* dati) {
    return lf::fnLAVAccessoDatiArchivioRBusteWithPathNameW32(busta, dati, lf::MODO_LEGGI, azienda,
                                                             0, lf::AreaPaghe::Collaboratori);
}

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_TELE_CG = 256, LAYOUT_TELE_CG = 15;
constexpr int LUNGHEZZA_TELE_S = 512, LAYOUT_TELE_S = 7;
constexpr int GIORNI_PIENI = 26;
constexpr int SABATO = 6, DOMENICA = 7;
constexpr int CERCA_PER_PERIODO = -99;

Buffer buffer(int lunghezza = LUNGHEZZA_RECORD) {
    return Buffer(static_cast<std::size_t>(std::max(lunghezza, LUNGHEZZA_RECORD)), '\0');
}

bool vuoto(char c) {
    return c == ' ' || c == '\0';
}

// The paid period of a payslip: from its start, not before the collaborator's earliest contract,
// to its end, not after the end of the collaboration or of the payslip's relationship.
struct Periodo {
    int32_t inizio = 0, fine = 0;
    int32_t inizioContratti = 0;
};

Periodo periodoPagato(int azienda, const char* collaboratore, const char* busta) {
    Periodo p;
    sbLeggiContrattiCollaboratore(azienda, collaboratore, &p.inizioContratti);
    p.inizio = pds::data(busta, sb::SB_DATA_INIZIO);
    if (p.inizioContratti != 0 && p.inizio < p.inizioContratti) p.inizio = p.inizioContratti;
    p.fine = pds::data(busta, sb::SB_DATA_FINE);
    const int32_t cessazione = pds::data(collaboratore, sd::SD_DATA_CESSAZIONE);
    const int32_t fineRapporto = pds::data(busta, sb::SB_DATA_CESSAZIONE);
    if (cessazione != 0) {
        if (cessazione < p.fine) p.fine = cessazione;
    } else if (fineRapporto != 0 && fineRapporto < p.fine) {
        p.fine = fineRapporto;
    }
    return p;
}

bool nelMese(int32_t giorno, int anno, int mese) {
    const core::DataCivile d = core::dataDaNumero(giorno);
    return d.anno == anno && d.mese == mese;
}

// The day record of day `giorno` of (anno, mese) keyed by the worker's record `chiave`.
void impostaGiorno(char* r, const char* chiave, int anno, int mese, int giorno) {
    for (const pds::Campo* campo : {&cg::TCGTR_PER, &cg::TCGMESE, &cg::TCGANNO, &cg::TCGMATRINPS,
                                    &cg::TCGCFDIP, &cg::TCGNUMELE, &cg::TCGDATRET})
        pds::copia(r, chiave, *campo);
    pds::setTesto(r, cg::TCGTR_PER, "AC");
    pds::setIntero(r, cg::TCGGIORNO, giorno);
    pds::setIntero(r, cg::TCGANNORIF, anno);
    pds::setIntero(r, cg::TCGMESERIF, mese);
    char data[4];
    fnNomeGiornoSettimana(anno, mese, giorno, data, pds::posto(r, cg::TCGNOMEGIORNO),
                          cg::TCGNOMEGIORNO.lunghezza);
}

// Reads the stored day record of `r`'s key over `r`; false when there is none.
bool leggiGiorno(isam::ArchivioAperto& a, char* r) {
    Buffer letto = buffer(a.lunghezzaRecord());
    std::memcpy(letto.data(), r, LUNGHEZZA_TELE_CG);
    if (a.leggiEsatto(
            std::span<char>(letto.data(), static_cast<std::size_t>(a.lunghezzaRecord()))) != 0)
        return false;
    std::memcpy(r, letto.data(), LUNGHEZZA_TELE_CG);
    return true;
}

bool recordVuotoGiorno(char* r) {
    return labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_TELE_CG, LAYOUT_TELE_CG) == 0;
}

}  // namespace

int fnEsisteGiornoLavoratoRBuste(int codiceAzienda, const char* collaboratore, const char* busta) {
    Buffer r = buffer();
    if (leggiDatiR(codiceAzienda, busta, r.data()) != 0) return 0;
    const Periodo p = periodoPagato(codiceAzienda, collaboratore, busta);
    const int anno = pds::intero(busta, sb::SB_ANNO), mese = pds::intero(busta, sb::SB_MESE);
    for (int32_t g = p.inizio; g != 0 && g <= p.fine; ++g) {
        if (!nelMese(g, anno, mese)) continue;
        const int i = core::dataDaNumero(g).giorno - 1;
        if (pds::lettera(r.data(), rb::SR_GIORNO_LAVORATO, i) == 'S' ||
            !vuoto(pds::lettera(r.data(), rb::SR_EVENTO_GIORNO, i)))
            return 1;
    }
    return 0;
}

void sbCalendarioDaRBuste(int codiceAzienda, const char* collaboratore, const char* busta,
                          const char* recordTeleR) {
    Buffer giorno = buffer();
    char* r = giorno.data();
    if (!recordVuotoGiorno(r)) return;
    const Periodo p = periodoPagato(codiceAzienda, collaboratore, busta);
    Buffer datiR = buffer();
    if (leggiDatiR(codiceAzienda, busta, datiR.data()) != 0) return;
    isam::ArchivioAperto a(percorsoArchivioLav(codiceAzienda, "tele_cg"), 'u', 'm');
    if (!a) return;
    const int anno = pds::intero(busta, sb::SB_ANNO), mese = pds::intero(busta, sb::SB_MESE);
    const Buffer vuota(giorno);
    for (int32_t g = p.inizio; g != 0 && g <= p.fine; ++g) {
        if (!nelMese(g, anno, mese)) continue;
        const int d = core::dataDaNumero(g).giorno;
        giorno = vuota;
        impostaGiorno(r, recordTeleR, anno, mese, d);
        pds::setLettera(r, cg::TCGLAV, pds::lettera(datiR.data(), rb::SR_GIORNO_LAVORATO, d - 1));
        pds::setLettera(r, cg::TCGTIPCOP, pds::lettera(datiR.data(), rb::SR_EVENTO_GIORNO, d - 1));
        if (fnScriviRecord(a.handle(), r, "tele_cg") != 0) return;
    }
    for (int d = 1; d <= fnGiorniMese(mese, anno); ++d) {
        giorno = vuota;
        impostaGiorno(r, recordTeleR, anno, mese, d);
        leggiGiorno(a, r);
        const char lavorato = pds::lettera(r, cg::TCGLAV);
        if (lavorato != 'S' && lavorato != 'N') pds::setLettera(r, cg::TCGLAV, 'N');
        if (vuoto(pds::lettera(r, cg::TCGTIPCOP))) pds::setLettera(r, cg::TCGTIPCOP, '0');
        if (fnScriviRecord(a.handle(), r, "tele_cg") != 0) return;
    }
}

void fnCostruisciCalendarioCollaboratore(const char* parametri, const char* /*nonUsato*/,
                                         const char* collaboratore, const char* busta,
                                         const char* recordTeleR, int* giorni) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int n = fnGiorniMese(mese, anno);
    Buffer giorno = buffer();
    char* r = giorno.data();
    if (!recordVuotoGiorno(r)) return;
    const Periodo p = periodoPagato(azienda, collaboratore, busta);
    const int32_t primo = core::numeroGiorno(anno, mese, 1),
                  ultimo = core::numeroGiorno(anno, mese, n);
    const int32_t inizio = nelMese(p.inizio, anno, mese) ? p.inizio : primo;
    const int32_t fine = nelMese(p.fine, anno, mese) ? p.fine : ultimo;

    std::vector<char> tabella(static_cast<std::size_t>(n) + 1, ' ');
    for (int32_t g = inizio; g <= fine; ++g) {
        const int w = core::giornoSettimana(g);
        tabella[static_cast<std::size_t>(core::dataDaNumero(g).giorno)] =
            (w == SABATO || w == DOMENICA) ? 'N' : 'S';
    }
    bool conAssenze = false;
    Buffer datiR = buffer();
    if (leggiDatiR(azienda, busta, datiR.data()) == 0) {
        for (int i = 0; i < rb::NUMERO_ASSENZE; ++i) {
            const int32_t da = pds::data(datiR.data(), rb::SR_INIZIO_ASSENZA, i);
            if (da == 0) break;
            const int32_t a = pds::data(datiR.data(), rb::SR_FINE_ASSENZA, i);
            for (int32_t g = da; g <= a; ++g) {
                if (!nelMese(g, anno, mese)) continue;
                tabella[static_cast<std::size_t>(core::dataDaNumero(g).giorno)] = 'A';
                conAssenze = true;
            }
        }
    }
    int pagati = 0;
    {
        isam::ArchivioAperto a(percorsoArchivioLav(azienda, "tele_cg"), 'u', 'm');
        if (!a) return;
        const Buffer vuota(giorno);
        for (int t = 1; t <= n; ++t) {
            giorno = vuota;
            impostaGiorno(r, recordTeleR, anno, mese, t);
            leggiGiorno(a, r);
            const char stato = tabella[static_cast<std::size_t>(t)];
            char lavorato = pds::lettera(r, cg::TCGLAV);
            if (stato == 'S')
                lavorato = 'S';
            else if (stato != ' ' && lavorato != 'S' && lavorato != 'N')
                lavorato = 'N';
            pds::setLettera(r, cg::TCGLAV, lavorato);
            const char pagato = pds::lettera(r, cg::TCGTIPCOP);
            if (stato == ' ') {
                if (vuoto(pagato)) pds::setLettera(r, cg::TCGTIPCOP, '0');
                if (pagato == 'X') ++pagati;
            } else if (stato == 'A') {
                if (pagato == 'X') ++pagati;
            } else {
                const int w = core::giornoSettimana(core::numeroGiorno(anno, mese, t));
                if (w == DOMENICA) {
                    pds::setLettera(r, cg::TCGTIPCOP, '0');
                } else if (w == SABATO || lavorato == 'S') {
                    pds::setLettera(r, cg::TCGTIPCOP, 'X');
                    ++pagati;
                } else if (pagato == 'X') {
                    ++pagati;
                }
            }
            if (fnScriviRecord(a.handle(), r, "tele_cg") != 0) break;
        }
    }
    // A month paid whole counts as a full month of 26 days; a partial one keeps its count.
    const int32_t cessazione = pds::data(busta, sb::SB_DATA_CESSAZIONE);
    const bool meseIntero =
        !conAssenze && !(nelMese(p.inizioContratti, anno, mese) && p.inizioContratti != primo) &&
        !(nelMese(cessazione, anno, mese) && cessazione != ultimo) && inizio == primo &&
        fine == ultimo;
    if (pagati > GIORNI_PIENI || (pagati < GIORNI_PIENI && meseIntero)) pagati = GIORNI_PIENI;
    *giorni = pagati;
}

int fnScriviPeriodiTeleS(const char* parametri, const char* collaboratore, const char* busta,
                         const char* datiAggiuntivi, const char* recordTeleP, char* indicatori) {
    const int azienda = aziendaParametri(parametri);
    Buffer periodo = buffer();
    char* r = periodo.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_TELE_S, LAYOUT_TELE_S) != 0)
        return 0;
    const Buffer vuoto(periodo);
    if (fnIsTipoRetribuzioneRN_P1_P8(pds::posto(collaboratore, sd::SD_TIPO_RETRIBUZIONE)) == 0)
        return 0;
    const int anno = pds::intero(busta, sb::SB_ANNO), mese = pds::intero(busta, sb::SB_MESE);
    const int n = fnGiorniMese(mese, anno);
    std::vector<bool> pagato(static_cast<std::size_t>(n) + 2, false);
    int pagatiMese = 0;
    {
        isam::ArchivioAperto a(percorsoArchivioLav(azienda, "tele_cg"), 'r', 'm');
        if (!a) return 0;
        Buffer giorno = buffer();
        if (!recordVuotoGiorno(giorno.data())) return 0;
        const Buffer giornoVuoto(giorno);
        const int32_t da = pds::data(busta, sb::SB_DATA_INIZIO),
                      a_ = pds::data(busta, sb::SB_DATA_FINE);
        for (int i = 1; i <= n; ++i) {
            const int32_t g = core::numeroGiorno(anno, mese, i);
            if (g < da || g > a_) continue;
            giorno = giornoVuoto;
            impostaGiorno(giorno.data(), recordTeleP, anno, mese, i);
            if (leggiGiorno(a, giorno.data()) &&
                pds::lettera(giorno.data(), cg::TCGTIPCOP) == 'X') {
                pagato[static_cast<std::size_t>(i)] = true;
                ++pagatiMese;
            }
        }
    }
    int esito = 0;
    int32_t inizio = 0, fine = 0;
    const core::Dec totale = pds::dec(datiAggiuntivi, sa::SA_TOTALE);
    for (int i = 1; i <= n + 1; ++i) {
        if (i <= n && pagato[static_cast<std::size_t>(i)]) {
            const int32_t g = core::numeroGiorno(anno, mese, i);
            if (inizio == 0) inizio = g;
            fine = g;
            continue;
        }
        if (inizio == 0) continue;
        sbChiaveRigaTeleS(r, 'O', recordTeleP, 1);
        pds::setData(r, ts::TS_DATA_INIZIO, inizio);
        pds::setData(r, ts::TS_DATA_FINE, fine);
        // A stored period that holds the run is updated; otherwise the run takes the progressive
        // after the worker's last period.
        int progressivo = CERCA_PER_PERIODO;
        Buffer trovato = buffer();
        std::memcpy(trovato.data(), r, LUNGHEZZA_TELE_S);
        if (fnCercaRecordTeleS(azienda, 'O', recordTeleP, trovato.data(), -1, -1, &progressivo) ==
            1) {
            std::memcpy(r, trovato.data(), LUNGHEZZA_TELE_S);
        } else {
            periodo = vuoto;
            sbChiaveRigaTeleS(r, 'O', recordTeleP, progressivo > 0 ? progressivo + 1 : 1);
        }
        pds::copia(r, collaboratore, sd::SD_TIPO_RETRIBUZIONE);
        pds::setData(r, ts::TS_DATA_INIZIO, inizio);
        pds::setData(r, ts::TS_DATA_FINE, fine);
        const int giorniRun = fine - inizio + 1;
        pds::setIntero(r, ts::TS_GIORNI_PERIODO, giorniRun);
        const core::Dec quota = pagatiMese > 0
                                    ? core::Dec::dividi(totale, core::Dec::daIntero(pagatiMese)) *
                                          core::Dec::daIntero(giorniRun)
                                    : core::Dec();
        pds::setDec(r, ts::TS_IMPORTO, quota);
        const bool valorizzato =
            pds::intero(r, ts::TS_GIORNI_PERIODO) != 0 || pds::intero(r, ts::TS_226) != 0 ||
            pds::data(r, ts::TS_DATA_INIZIO) != 0 || pds::data(r, ts::TS_DATA_FINE) != 0 ||
            !pds::dec(r, ts::TS_IMPORTO).zero();
        if (valorizzato) {
            esito = fnScriviRecordTeleS(azienda, r);
            if (esito == 0) indicatori[78] = 'S';
        }
        inizio = fine = 0;
    }
    return esito;
}

void sbCompilaTelePCollaboratore(char* recordMtele, char* recordTeleP, const char* parametri,
                                 const char* collaboratore, const char* busta,
                                 const char* datiAggiuntivi, char* indicatori) {
    char categoria[2];
    labor::sbCategoriaEnpalsDaQualifica(collaboratore, categoria);
    pds::copia(recordTeleP, collaboratore, tp::TP_CODICE_QUALIFICA);
    pds::setIntero(recordTeleP, tp::TP_QUALIFICA, pds::intero(collaboratore, sd::SD_QUALIFICA));
    const bool conQualifica =
        !std::all_of(pds::posto(recordTeleP, tp::TP_CODICE_QUALIFICA),
                     pds::posto(recordTeleP, tp::TP_CODICE_QUALIFICA) + 2, vuoto) ||
        pds::intero(recordTeleP, tp::TP_QUALIFICA) != 0;
    if (conQualifica) {
        if (fnIsCategoriaSpettacoloNonCompatibile(recordMtele, recordTeleP, categoria) != 0) {
            const std::string_view cognome = pds::testo(collaboratore, sd::SD_COGNOME);
            const std::string_view nome = pds::testo(collaboratore, sd::SD_NOME);
            const DatiLavoratoreLista dati{pds::intero(collaboratore, sd::SD_CODICE),
                                           pds::posto(collaboratore, sd::SD_CODICE_FISCALE),
                                           cognome.data(), nome.data()};
            fnScriviLavTmp(&dati, 'G');
        }
        indicatori[76] = 'S';
    }
    if (std::string_view(categoria, 2) == "SY" || std::string_view(categoria, 2) == "SX" ||
        std::string_view(categoria, 2) == "SZ")
        fnScriviPeriodiTeleS(parametri, collaboratore, busta, datiAggiuntivi, recordTeleP,
                             indicatori);
}

}  // namespace kal::filing
