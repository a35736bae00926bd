#include "filing_engine/declarants/collaboratori_sub_contributi.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/declarants/collaboratori_sub.hpp"
#include "filing_engine/declarants/collaboratori_sub_calendario.hpp"
#include "filing_engine/declarants/righe_dettaglio_enpals.hpp"
#include "filing_engine/posting/aggiorna_tele_ril.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_archivio.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/contrmin.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/categoria_spettacolo.hpp"
#include "platform/labor/contributi_minimi.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace ag = pds::ageali;
namespace cm = pds::sub_contrmin;
namespace co = pds::contratt;
namespace mt = pds::mtele;
namespace sa = pds::sub_abuste;
namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace tb = pds::tabae;
namespace tr = pds::tele_r;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DEC = 7;
constexpr int TIPO_TABELLA = 'A';
constexpr int TIPO_SETTORE = 'E';

const Dec CENTO = Dec::daIntero(100);

Dec percentuale(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, CENTO);
}

// The sum of the rates of the record's code `codice`; of all its codes when null.
Dec sommaAliquote(const char* minimali, const char* codice) {
    Dec somma;
    if (minimali == nullptr) return somma;
    for (int i = 0; i < labor::fnNumeroCodiciMinimali(minimali); ++i)
        if (codice == nullptr || pds::inizia(minimali, cm::CM_CODICE_CONTRIBUTO, codice, i))
            somma += pds::dec(minimali, cm::CM_ALIQUOTA, i);
    return somma;
}

bool categoriaSpettacolo(std::string_view c) {
    for (const char* s : {"SC", "SR", "SI", "ST", "SY", "SX", "SZ"})
        if (c == s) return true;
    return false;
}

// The relief codes 1A to 6A of the master record.
bool agevolazione1A6A(const char* collaboratore) {
    const std::string_view c = pds::testo(collaboratore, sd::SD_CODICE_AGEVOLAZIONE).substr(0, 2);
    return c.size() == 2 && c[1] == 'A' && c[0] >= '1' && c[0] <= '6';
}

// The relief table's record of the collaborator's relief code; false when there is none.
bool leggiAgevolazione(const char* collaboratore, std::vector<char>& tabella) {
    tabella.assign(LUNGHEZZA_RECORD, ' ');
    static_assert(ag::AG_CODICE.lunghezza == sd::SD_CODICE_AGEVOLAZIONE.lunghezza);
    std::memcpy(pds::posto(tabella.data(), ag::AG_CODICE),
                pds::posto(collaboratore, sd::SD_CODICE_AGEVOLAZIONE), ag::AG_CODICE.lunghezza);
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, TIPO_TABELLA, "/usr/sub/base/ageali",
                                               tabella.data(), 1) == 1;
}

// The collaborator's sector record of kind 'E'; false when he has no code or it is missing.
bool leggiSettore(const char* collaboratore, std::vector<char>& tabella) {
    tabella.assign(LUNGHEZZA_RECORD, '\0');
    const int codice = pds::intero(collaboratore, sd::SD_SETTORE);
    return codice != 0 &&
           labor::svc4::LeggiArchivioLire_Euro(codice, 0, TIPO_SETTORE, "/usr/sub/base/tabae",
                                               tabella.data(), 1) == 1;
}

// Calls `fai` with each declaration record of the collaborator of `mtele` (its record type, year
// and fiscal code) of month `mese`, the records of kind 'I' left out; `fai` answers false to stop.
template <typename Azione>
void perRecordMese(isam::ArchivioAperto& archivio, const char* mtele, int mese, Azione fai) {
    std::vector<char> r(
        static_cast<std::size_t>(std::max(archivio.lunghezzaRecord(), mt::tracciato.lunghezza)),
        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(archivio.lunghezzaRecord()));
    const int anno = pds::intero(mtele, mt::MT_ANNO);
    archivio.selezionaChiave(0);
    pds::setTesto(r.data(), mt::MT_TIPO, pds::testo(mtele, mt::MT_TIPO));
    pds::setIntero(r.data(), mt::MT_ANNO, anno);
    pds::setIntero(r.data(), mt::MT_MESE, mese);
    const auto delMese = [mtele, anno, mese](const char* x) {
        return pds::testo(x, mt::MT_TIPO) == pds::testo(mtele, mt::MT_TIPO) &&
               pds::intero(x, mt::MT_ANNO) == anno && pds::intero(x, mt::MT_MESE) == mese;
    };
    const char* lavoratore = pds::posto(mtele, mt::MT_LAVORATORE);
    int rc = archivio.leggiDaChiave(letto);
    while ((rc = fnAlLavoratoreMtele(archivio.handle(), r.data(), lavoratore, rc, delMese)) == 0 &&
           delMese(r.data())) {
        if (pds::posto(r.data(), mt::MT_TIPO)[1] != 'I' && !fai(r.data())) return;
        rc = archivio.leggiSuccessivo(letto);
    }
}

// The "R808" and "R809" amounts reconciled for the collaborator `codice` in month `mese` of
// `anno`: the debit slots of his records of the collaborators' reconciliation archive. Those
// records are keyed by the position number of the collaborators' own INPS positions, which the
// employees' position table does not know, so all the collaborator's records of the month count.
void dichiaratoCollaboratore(int azienda, int codice, int anno, int mese, Dec* r808, Dec* r809) {
    namespace ril = pds::tele_ril;
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tsub_ril"), 'r', 'm');
    if (!archivio) return;
    archivio.selezionaChiave(ril::CHIAVE_LAVORATORE);
    std::vector<char> r(
        static_cast<std::size_t>(std::max(archivio.lunghezzaRecord(), ril::tracciato.lunghezza)),
        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(archivio.lunghezzaRecord()));
    pds::setTesto(r.data(), ril::RIL_TIPO, "A");
    pds::setIntero(r.data(), ril::RIL_ANNO, anno);
    pds::setIntero(r.data(), ril::RIL_MESE, mese);
    pds::setIntero(r.data(), ril::RIL_DIPENDENTE, codice);
    for (int rc = archivio.leggiDaChiave(letto); rc == 0; rc = archivio.leggiSuccessivo(letto)) {
        if (!pds::inizia(r.data(), ril::RIL_TIPO, "A") ||
            pds::intero(r.data(), ril::RIL_ANNO) != anno ||
            pds::intero(r.data(), ril::RIL_MESE) != mese ||
            pds::intero(r.data(), ril::RIL_DIPENDENTE) != codice)
            break;
        for (int i = 0; i < ril::RIL_CODICE_DEBITO.ripetizioni; ++i) {
            if (pds::inizia(r.data(), ril::RIL_CODICE_DEBITO, "R808", i))
                *r808 += pds::dec(r.data(), ril::RIL_IMPORTO_DEBITO, i);
            else if (pds::inizia(r.data(), ril::RIL_CODICE_DEBITO, "R809", i))
                *r809 += pds::dec(r.data(), ril::RIL_IMPORTO_DEBITO, i);
        }
    }
}

// The 2022 recovery's walk: the excess contributions of the payslips paid in July, August and
// September, compared month by month of payment with what was declared.
struct RecuperoCollaboratore {
    isam::ArchivioAperto* mtele;
    const char* recordMtele;
    const char* parametri;
    const char* collaboratore;
    Dec p, q, massimo;
    int mesePagamento = 0;
    char totaleP[LUNGHEZZA_DEC] = {}, totaleQ[LUNGHEZZA_DEC] = {};
    char recuperoP[LUNGHEZZA_DEC] = {}, recuperoQ[LUNGHEZZA_DEC] = {};

    RecuperoCollaboratore() {
        for (char* c : {totaleP, totaleQ, recuperoP, recuperoQ})
            Dec().salva(c, LUNGHEZZA_DEC);
    }
    void confronta() {
        if (mesePagamento == 0) return;
        sbConfrontaEccedenzeDichiarate(*mtele, recordMtele, mesePagamento, parametri, collaboratore,
                                       totaleP, recuperoP, totaleQ, recuperoQ);
        Dec().salva(totaleP, LUNGHEZZA_DEC);
        Dec().salva(totaleQ, LUNGHEZZA_DEC);
    }
};

int fnCallbackRecuperoBusta2022(char* busta, void* dati) {
    auto& r = *static_cast<RecuperoCollaboratore*>(dati);
    const int32_t pagamento = pds::data(busta, sb::SB_DATA_PAGAMENTO);
    const int mese = pagamento > 0 ? core::dataDaNumero(pagamento).mese : 0;
    const int giorni = pds::intero(busta, sb::SB_GIORNI);
    if (mese < 7 || mese > 9 || giorni <= 0) return 1;
    if (mese != r.mesePagamento) {
        r.confronta();
        r.mesePagamento = mese;
    }
    const Dec tetto = Dec::daIntero(giorni) * r.massimo;
    const Dec pagato = pds::dec(busta, sb::SB_IMPONIBILE_INPS);
    if (pagato <= tetto) return 1;
    const Dec eccedenza = arrotondatoValuta(pagato - tetto, 1);
    auto aggiungi = [&](char* totale, Dec aliquota) {
        (Dec::carica(totale, LUNGHEZZA_DEC) +
         arrotondatoValuta(percentuale(eccedenza, aliquota), 0))
            .salva(totale, LUNGHEZZA_DEC);
    };
    aggiungi(r.totaleP, r.p);
    aggiungi(r.totaleQ, r.q);
    return 1;
}

// The January to April 2022 payslips of the July 2022 items: their base and their pay within the
// daily ceiling.
struct TotaliBuste2022 {
    char selettore;
    bool m220;
    Dec massimo;
    Dec base, limitato;
};

int fnCallbackTotaliBusta2022(char* busta, void* dati) {
    auto& t = *static_cast<TotaliBuste2022*>(dati);
    const Dec pagato = pds::dec(busta, sb::SB_IMPONIBILE_INPS);
    t.base += t.selettore == '1' ? pagato : pds::dec(busta, sb::SB_IMPORTO_517);
    if (t.m220)
        t.limitato +=
            std::min(Dec::daIntero(pds::intero(busta, sb::SB_GIORNI)) * t.massimo, pagato);
    return 1;
}

}  // namespace

int sbPostaVoceImponibileImporto(const char* parametri, const char* recordMtele, const char* busta,
                                 const char* codice, Dec imponibile, Dec importo) {
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, recordMtele);
    voce.Collaboratore = 1;
    std::memcpy(voce.Codice, codice, sizeof voce.Codice);
    imponibile.salva(voce.Imponibile, LUNGHEZZA_DEC);
    importo.salva(voce.Importo, LUNGHEZZA_DEC);
    if (busta != nullptr) sbImpostaGiorniImportoVoce(&voce, busta);
    if (fnRegistraCodicePostato(codice) == 0) voce.NumeroLavoratori = 1;
    return fnPostaVoceDM10(&voce);
}

void sbPostaContributiMinimaliAnte2015(const char* parametri, const char* recordMtele,
                                       const char* busta, const char* contratto) {
    std::vector<char> m(LUNGHEZZA_RECORD, '\0');
    if (labor::fnLeggiContributiMinimali(pds::intero(contratto, co::CO_CODICE_MINIMALI),
                                         m.data()) != 1)
        return;
    const int mesi = pds::intero(busta, sb::SB_GIORNI);
    const Dec minimo = pds::dec(m.data(), cm::CM_MINIMO),
              massimo = pds::dec(m.data(), cm::CM_MASSIMO);
    for (int i = 0; i < labor::fnNumeroCodiciMinimali(m.data()); ++i) {
        const Dec importo = labor::fnBaseCodiceMinimali(m.data(), i, busta);
        const Dec mensile = Dec::dividi(importo, Dec::daIntero(mesi));
        const char tipo = pds::lettera(m.data(), cm::CM_MASSIMALE, i);
        Dec base;
        if (tipo == 'N')
            base = mensile >= minimo ? importo : minimo * Dec::daIntero(mesi);
        else if (tipo == 'S')
            base = mensile < minimo    ? minimo * Dec::daIntero(mesi)
                   : mensile > massimo ? massimo * Dec::daIntero(mesi)
                                       : importo;
        if (base.zero()) continue;
        VoceDM10 voce;
        std::memset(&voce, 0, sizeof voce);
        sbInizializzaVoceDM10(&voce, parametri, recordMtele);
        voce.Collaboratore = 1;
        std::memcpy(voce.Codice, pds::posto(m.data(), cm::CM_CODICE_CONTRIBUTO, i),
                    sizeof voce.Codice);
        base.salva(voce.Imponibile, LUNGHEZZA_DEC);
        percentuale(base, pds::dec(m.data(), cm::CM_ALIQUOTA, i))
            .salva(voce.Importo, LUNGHEZZA_DEC);
        // The months paid stand where the days of a payslip would.
        voce.Giorni = static_cast<int16_t>(mesi);
        if (fnRegistraCodicePostato(voce.Codice) == 0) voce.NumeroLavoratori = 1;
        fnPostaVoceDM10(&voce);
    }
}

void sbCalcolaImportiFasce(ImportiFasceCollaboratore* importi, const char* collaboratore,
                           const char* /*busta*/, const char* datiAggiuntivi, Dec deduzione) {
    std::vector<char> agevolazione;
    const bool conAgevolazione = leggiAgevolazione(collaboratore, agevolazione);
    const Dec aliquotaC =
        conAgevolazione ? pds::dec(agevolazione.data(), ag::AG_ALIQUOTA_1) : Dec();
    const Dec aliquotaA =
        conAgevolazione ? pds::dec(agevolazione.data(), ag::AG_ALIQUOTA_2) : Dec();
    Dec valore[3], a[3], c[3];
    for (int k = 0; k < 3; ++k) {
        a[k] = pds::dec(datiAggiuntivi, sa::SA_PRIMO_IMPORTO_FASCIA, k);
        c[k] = pds::dec(datiAggiuntivi, sa::SA_SECONDO_IMPORTO_FASCIA, k);
        if (pds::dec(datiAggiuntivi, sa::SA_BASE_FASCIA, k).zero()) continue;
        valore[k] = a[k] + c[k];
        if (aliquotaC > Dec()) valore[k] -= percentuale(c[k], aliquotaC);
        if (aliquotaA > Dec()) valore[k] -= percentuale(a[k], aliquotaA);
    }
    const Dec totale = agevolazione1A6A(collaboratore)
                           ? deduzione
                           : pds::dec(datiAggiuntivi, sa::SA_DEDUZIONE) + deduzione;
    const Dec g = a[0] + c[0];
    const Dec h = g + a[1] + c[1];
    importi->fascia[0] = valore[0] - totale;
    importi->fascia[1] = totale > g ? valore[1] - (totale - g) : valore[1];
    importi->fascia[2] = totale > h ? valore[2] - (totale - h) : valore[2];
    for (Dec& f : importi->fascia)
        if (f < Dec()) f = Dec();
}

void sbPostaEccedenzaMassimale(const char* parametri, const char* recordMtele, const char* busta,
                               const char* minimali, int giorni) {
    if (minimali == nullptr || giorni <= 0) return;
    const Dec tetto = Dec::daIntero(giorni) * pds::dec(minimali, cm::CM_MASSIMO);
    const Dec pagato = pds::dec(busta, sb::SB_IMPONIBILE_INPS);
    if (pagato <= tetto) return;
    const Dec p = sommaAliquote(minimali, "P300"), q = sommaAliquote(minimali, "P400");
    const Dec base = arrotondatoValuta(pagato - tetto, 1);
    if (p > Dec())
        sbPostaVoceImponibileImporto(parametri, recordMtele, busta, "R808", base,
                                     arrotondatoValuta(percentuale(base, p), 0));
    if (q > Dec())
        sbPostaVoceImponibileImporto(parametri, recordMtele, busta, "R809", base,
                                     arrotondatoValuta(percentuale(base, q), 0));
}

void sbConfrontaEccedenzeDichiarate(isam::ArchivioAperto& mtele, const char* recordMtele, int mese,
                                    const char* parametri, const char* collaboratore, char* totaleP,
                                    char* recuperoP, char* totaleQ, char* recuperoQ) {
    const int azienda = aziendaParametri(parametri);
    const int codice = pds::intero(collaboratore, sd::SD_CODICE);
    // Declared only when the month has a declaration record of his other than a cancellation.
    bool conRecord = false;
    perRecordMese(mtele, recordMtele, mese, [&](const char*) {
        conRecord = true;
        return false;
    });
    Dec r808, r809;
    if (conRecord)
        dichiaratoCollaboratore(azienda, codice, pds::intero(recordMtele, mt::MT_ANNO), mese, &r808,
                                &r809);
    const auto confronta = [](Dec dichiarato, char* totale, char* recupero) {
        const Dec differenza = dichiarato - Dec::carica(totale, LUNGHEZZA_DEC);
        if (differenza <= Dec()) return;
        differenza.salva(totale, LUNGHEZZA_DEC);
        (Dec::carica(recupero, LUNGHEZZA_DEC) + differenza).salva(recupero, LUNGHEZZA_DEC);
    };
    confronta(r808, totaleP, recuperoP);
    confronta(r809, totaleQ, recuperoQ);
}

void sbPostaRecuperoE775E776(const char* parametri, const char* dittaSub, const char* busta,
                             const char* collaboratore, const char* recordMtele,
                             const char* /*recordTeleR*/, const char* minimali) {
    const int meseRecupero = pds::intero(dittaSub, pds::sub_ditte::DS_MESE_RECUPERO_2022);
    if (meseRecupero != 0 && meseRecupero != meseParametri(parametri)) return;
    const int azienda = aziendaParametri(parametri);
    isam::ArchivioAperto mtele(percorsoArchivioLav(azienda, "mtele"), 'r', 'm');
    if (!mtele) return;
    // A recovery already declared from October on is not made again.
    for (int mese = 10; mese <= pds::intero(busta, sb::SB_MESE); ++mese) {
        bool presente = false;
        perRecordMese(mtele, recordMtele, mese, [&](const char* record) {
            for (const char* codice : {"E775", "E776"}) {
                VoceDM10 voce;
                std::memset(&voce, 0, sizeof voce);
                sbInizializzaVoceDM10(&voce, parametri, record);
                voce.Collaboratore = 1;
                voce.Mese = mese;
                std::memcpy(voce.Codice, codice, sizeof voce.Codice);
                if (fnLeggiVoceDM10Archivio(&voce) == 1) presente = true;
            }
            return !presente;
        });
        if (presente) return;
    }
    RecuperoCollaboratore r;
    r.mtele = &mtele;
    r.recordMtele = recordMtele;
    r.parametri = parametri;
    r.collaboratore = collaboratore;
    r.p = sommaAliquote(minimali, "P300");
    r.q = sommaAliquote(minimali, "P400");
    r.massimo = pds::dec(minimali, cm::CM_MASSIMO);
    const std::string percorso = fmt::format("/usr/sub/{:04d}/buste", azienda);
    if (labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
            percorso.c_str(), annoParametri(parametri), 1,
            pds::intero(collaboratore, sd::SD_CODICE), "AB", 0, 12, ' ', 0, 0,
            fnCallbackRecuperoBusta2022, &r) < 0)
        return;
    r.confronta();
    const char* codici[] = {"E775", "E776"};
    const char* recuperi[] = {r.recuperoP, r.recuperoQ};
    for (int i = 0; i < 2; ++i) {
        const Dec recupero = Dec::carica(recuperi[i], LUNGHEZZA_DEC);
        if (recupero > Dec())
            sbPostaVoceImponibileImporto(parametri, recordMtele, busta, codici[i], Dec(), recupero);
    }
}

void sbPostaVociM219M220(int codiceAzienda, const char* parametri, const char* recordMtele,
                         const char* busta, const char* minimali) {
    if (minimali == nullptr) return;
    Dec aliquotaM219;
    char selettore = ' ';
    for (int i = 0; i < labor::fnNumeroCodiciMinimali(minimali); ++i)
        if (pds::inizia(minimali, cm::CM_CODICE_CONTRIBUTO, "M219", i)) {
            aliquotaM219 = pds::dec(minimali, cm::CM_ALIQUOTA, i);
            selettore = pds::lettera(minimali, cm::CM_BASE, i);
            break;
        }
    const Dec aliquotaP300 = sommaAliquote(minimali, "P300");
    TotaliBuste2022 t{selettore,
                      aliquotaM219 == Dec::daTesto("1.060").value() && !aliquotaP300.zero() &&
                          aliquotaP300 == Dec::daTesto("2.220").value(),
                      pds::dec(minimali, cm::CM_MASSIMO), Dec(), Dec()};
    if (selettore == '1' || selettore == '2') {
        const std::string percorso = fmt::format("/usr/sub/{:04d}/buste", codiceAzienda);
        labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
            percorso.c_str(), 2022, 1, pds::intero(busta, sb::SB_COLLABORATORE), "B", 0, 4, ' ', 0,
            0, fnCallbackTotaliBusta2022, &t);
    }
    // An item without a base declares nothing.
    if (!aliquotaM219.zero() && !t.base.zero())
        sbPostaVoceImponibileImporto(parametri, recordMtele, busta, "M219", t.base,
                                     arrotondatoValuta(percentuale(t.base, aliquotaM219), 0));
    if (t.m220 && !t.limitato.zero())
        sbPostaVoceImponibileImporto(
            parametri, recordMtele, busta, "M220", t.limitato,
            arrotondatoValuta(percentuale(t.limitato, Dec::daTesto("0.94").value()), 0));
}

int fnIsIndicatoreAnagraficaValido(int anno, int mese, int codice, const char* percorsoAnagrafica) {
    std::vector<char> r(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(
            percorsoAnagrafica, r.data(), anno, codice, labor::files::MODO_LEGGI, 1) != 0)
        return 0;
    const core::DataCivile fine =
        core::dataDaNumero(pds::data(r.data(), sd::SD_FINE_INDICATORE_1724));
    if (anno > fine.anno || (anno == fine.anno && mese > fine.mese)) return 0;
    return pds::inizia(r.data(), sd::SD_ALTRE_RITENUTE_SOSPESE, "S") ? 1 : 0;
}

void sbPostaContributiCollaboratore(const ContestoContributiCollaboratore& c, char* recordMtele,
                                    char* recordTeleR) {
    const char* par = c.parametri;
    const char* busta = c.busta;
    const char* dati = c.datiAggiuntivi;
    // 1. The deduction of the payslip's relief item.
    char codiceSprec[2] = {' ', ' '};
    char importoSprec[LUNGHEZZA_DEC] = {};
    Dec deduzione;
    if (fnCodiceAgevolazioneSprecCollaboratore(busta, c.voci, codiceSprec, importoSprec) == 1)
        deduzione = -Dec::carica(importoSprec, LUNGHEZZA_DEC);
    // 2. Bands.
    ImportiFasceCollaboratore fasce;
    sbCalcolaImportiFasce(&fasce, c.collaboratore, busta, dati, deduzione);
    // 3. The year-end adjustment, else the second band.
    if (pds::inizia(busta, sb::SB_GENERE, "B") && !pds::inizia(busta, sb::SB_108, "S") &&
        pds::intero(busta, sb::SB_CODICE_ELABORAZIONE) == 0 &&
        (pds::intero(busta, sb::SB_MESE) == 12 ||
         pds::inizia(busta, sb::SB_FINE_COLLABORAZIONE, "S"))) {
        const Dec differenza =
            pds::dec(dati, sa::SA_PRIMO_IMPORTO_FASCIA, 1) - pds::dec(dati, sa::SA_206);
        if (differenza > Dec())
            sbPostaVoceImponibileImporto(par, recordMtele, busta, "M951", Dec(), differenza);
        else if (differenza < Dec())
            sbPostaVoceImponibileImporto(par, recordMtele, busta, "L951", Dec(), -differenza);
    } else if (pds::dec(dati, sa::SA_BASE_FASCIA, 1) > Dec() && !fasce.fascia[1].zero()) {
        sbPostaVoceImponibileImporto(par, recordMtele, busta, "M950",
                                     pds::dec(dati, sa::SA_BASE_FASCIA, 1), fasce.fascia[1]);
    }
    // 4. The relief of the entertainment categories with the relief codes 1A to 6A.
    char categoria[2];
    labor::sbCategoriaEnpalsDaQualifica(c.collaboratore, categoria);
    const std::string_view cat(categoria, 2);
    if (categoriaSpettacolo(cat) && agevolazione1A6A(c.collaboratore) &&
        !pds::dec(dati, sa::SA_DEDUZIONE).zero())
        sbPostaVoceImponibileImporto(par, recordMtele, busta, "L701", Dec(),
                                     pds::dec(dati, sa::SA_DEDUZIONE));
    // 5. The pay above the daily ceiling, and its 2022 recovery from October to December 2022
    // for a company of the collaborators' payroll; the July 2022 items.
    const int periodoDenuncia = annoParametri(par) * 100 + meseParametri(par);
    if (c.minimali != nullptr && cat != "ST" && cat != "SZ") {
        sbPostaEccedenzaMassimale(par, recordMtele, busta, c.minimali, c.giorni);
        std::vector<char> dittaSub(LUNGHEZZA_RECORD, '\0');
        if (periodoDenuncia >= 202210 && periodoDenuncia <= 202212 &&
            fnLeggiAziendaArea(aziendaParametri(par), dittaSub.data(), "sub", "ditte", 0) == 0)
            sbPostaRecuperoE775E776(par, dittaSub.data(), busta, c.collaboratore, recordMtele,
                                    recordTeleR, c.minimali);
    }
    if (c.minimali != nullptr && periodoDenuncia == 202207)
        sbPostaVociM219M220(aziendaParametri(par), par, recordMtele, busta, c.minimali);
    // 6. and 7. Relief items by the worker's kind.
    const Dec somma = sommaAliquote(c.minimali, nullptr);
    const char tipo = pds::lettera(recordMtele, mt::MT_TIPO_LAVORATORE);
    if (tipo == 'S' || tipo == 'U') {
        const Dec base3 = pds::dec(dati, sa::SA_BASE_FASCIA, 2);
        if (base3 > Dec())
            sbPostaVoceImponibileImporto(par, recordMtele, busta, tipo == 'S' ? "*E01" : "*E03",
                                         base3, percentuale(base3, somma));
        if (!fasce.fascia[2].zero())
            sbPostaVoceImponibileImporto(par, recordMtele, busta, tipo == 'S' ? "*E02" : "*E04",
                                         Dec(), fasce.fascia[2]);
    }
    std::vector<char> settore;
    const bool conSettore = leggiSettore(c.collaboratore, settore);
    if (tipo == 'U' && conSettore) {
        const Dec x = pds::dec(dati, sa::SA_TOTALE) - pds::dec(dati, sa::SA_BASE_FASCIA, 0) -
                      pds::dec(dati, sa::SA_BASE_FASCIA, 2);
        if (x > Dec())
            sbPostaVoceImponibileImporto(par, recordMtele, busta, "*E05", x, percentuale(x, somma));
    }
    // 8. The pay-data record.
    char* r = recordTeleR;
    for (const pds::Campo* campo :
         {&tr::TR_834, &tr::TR_1399, &tr::TR_1468, &tr::TR_ESONERO_DIMEZZATO})
        pds::setTesto(r, *campo, "N");
    pds::setTesto(r, tr::TR_CATEGORIA, std::string(cat));
    if (cat == "SC" || cat == "SR" || cat == "SI" || cat == "ST")
        pds::setTesto(recordMtele, mt::MT_209, "S");
    Dec imponibile = pds::dec(r, tr::TR_IMPONIBILE) + pds::dec(dati, sa::SA_BASE_FASCIA, 0);
    if (imponibile < Dec()) imponibile = Dec();
    pds::setDec(r, tr::TR_IMPONIBILE, imponibile);
    if (conSettore)
        pds::setDec(r, tr::TR_ALIQUOTA_ENTE_SPETTACOLO,
                    pds::dec(settore.data(), tb::TB_ALIQUOTA_ENTE));
    pds::setDec(r, tr::TR_ALIQUOTA, somma);
    const Dec da = pds::dec(dati, sa::SA_DA_RIPARTIRE);
    const Dec primo = pds::dec(dati, sa::SA_PRIMO_IMPORTO_FASCIA, 0);
    Dec quota = primo;
    if (!da.zero()) {
        const Dec u = primo + pds::dec(dati, sa::SA_PRIMO_IMPORTO_FASCIA, 1) +
                      pds::dec(dati, sa::SA_PRIMO_IMPORTO_FASCIA, 2);
        quota = u.zero() ? Dec() : arrotondatoValuta(Dec::dividi(da, u) * primo, 0);
    }
    pds::setDec(r, tr::TR_QUOTA_RIPARTITA, pds::dec(r, tr::TR_QUOTA_RIPARTITA) + quota);
    Dec aumento = fasce.fascia[0];
    if (c.minimali != nullptr)
        for (int i = 0; i < labor::fnNumeroCodiciMinimali(c.minimali); ++i) {
            const Dec aliquota = pds::dec(c.minimali, cm::CM_ALIQUOTA, i);
            if (!aliquota.zero())
                aumento += arrotondatoValuta(
                    percentuale(pds::dec(dati, sa::SA_BASE_FASCIA, 0), aliquota), 0);
        }
    pds::setDec(r, tr::TR_CONTRIBUTO, pds::dec(r, tr::TR_CONTRIBUTO) + aumento);
    // 9. The contributions due go to the reconciliation of code "10  " only.
    if (!aumento.zero()) {
        VoceDM10 voce;
        std::memset(&voce, 0, sizeof voce);
        sbInizializzaVoceDM10(&voce, par, recordMtele);
        voce.Collaboratore = 1;
        std::memcpy(voce.Codice, "10  ", sizeof voce.Codice);
        aumento.salva(voce.Importo, LUNGHEZZA_DEC);
        if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) == 1) fnAggiornaTeleRil(&voce);
    }
    // 10. Contributions that the master's flag suspends are declared again under the position's
    // code.
    const int anno = pds::intero(busta, sb::SB_ANNO), mese = pds::intero(busta, sb::SB_MESE);
    const int azienda = aziendaParametri(par);
    const std::string anagrafiche = fmt::format("/usr/sub/{:04d}/dip", azienda);
    if (fnIsIndicatoreAnagraficaValido(anno, mese, pds::intero(c.collaboratore, sd::SD_CODICE),
                                       anagrafiche.c_str()) == 1) {
        const std::string posizione(pds::testo(recordMtele, mt::MT_POSIZIONE));
        const int progressivo =
            fnCercaProgressivoPosizioneINPS(azienda, posizione.c_str(), "/usr/pag/base/inps");
        Dec importo = aumento;
        if (!pds::inizia(c.collaboratore, sd::SD_2040, "X")) importo -= quota;
        if (progressivo > 0 && importo > Dec()) {
            char campo[LUNGHEZZA_DEC];
            importo.salva(campo, LUNGHEZZA_DEC);
            fnPostaVoceCodicePosizione(par, recordMtele, nullptr, campo, progressivo, '+');
        }
    }
    // 11. Paid days.
    if (c.calendarioBusta) {
        pds::setIntero(
            r, tr::TR_GIORNI_RETRIBUITI,
            pds::intero(r, tr::TR_GIORNI_RETRIBUITI) + pds::intero(busta, sb::SB_GIORNI));
        pds::setIntero(
            r, tr::TR_GIORNI_PAGATI,
            pds::intero(r, tr::TR_GIORNI_PAGATI) + pds::intero(busta, sb::SB_GIORNI_CONTRIBUTIVI));
    } else {
        pds::setIntero(r, tr::TR_GIORNI_RETRIBUITI, c.giorni);
        pds::setIntero(r, tr::TR_GIORNI_PAGATI, c.giorni);
    }
}

}  // namespace kal::filing
