#include "payslip_engine/interfaccia/progressivi_fiscali_temp.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/imposta/altre_posizioni_ditta.hpp"
#include "payslip_engine/imposta/archivio_adip.hpp"
#include "payslip_engine/imposta/busta_in_recupero.hpp"
#include "payslip_engine/imposta/fonti_detassazione.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/adip.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/progressivi_fiscali.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dipprec;
namespace pf = pds::progressivi_fiscali;
using core::Dec;

constexpr int LUNGHEZZA = 2048;

// The archive the caller names, the empty payslip-layout record every record starts from, and
// whether a write failed (the walks stop then).
struct FileProgressivi {
    isam::ArchivioAperto* archivio;
    const char* nome;
    std::vector<char> vuoto;
    bool fallita = false;
};

// Adds the record, or rewrites the one of its key: 0, or 1 when neither can be done (told).
int sbScriviRecordProgressivi(FileProgressivi& f, const std::vector<char>& record) {
    if (f.archivio->aggiungi(record) == 0 || f.archivio->riscrivi(record) == 0) return 0;
    sbErroreBusta(99, ("Errore <" + std::to_string(isam::get_iserrno()) +
                       "> in scrittura file: " + std::string(f.nome))
                          .c_str());
    f.fallita = true;
    return 1;
}

// The absolute amount of the stored items of `personalizzazione` (none without the record).
Dec importoVoce(const char* causali, const char* personalizzazione) {
    if (causali == nullptr) return Dec{};
    char importo[7] = {};
    labor::files::fnLAVLeggiImportoCausaleW32(causali, importo, personalizzazione, 0);
    const Dec d = Dec::carica(importo, 7);
    return d < Dec{} ? -d : d;
}

// The record of one payslip: its key and marks, its taxable income (on the payslip that carries
// the year-end adjustment, net of the income taxed at the rate of subjection 6) and its tax
// withheld. An adjustment payslip withholds the adjustment's net tax, less what the credit took,
// only on the company's deferred adjustment month; otherwise nothing of its own. The flat-rate
// tax items join the tax, which is never below zero; an unpaid payslip that is being recovered
// counts as paid.
int fnScriviRecordBustaProgressivi(FileProgressivi& f, const char* busta, const char* causali,
                                   const char* conguaglio, const char* ditta) {
    std::vector<char> r = f.vuoto;
    for (const pds::Campo* c :
         {&bu::BU_TIPO, &bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE,
          &bu::BU_NUMERO, &bu::BU_SOTTOGENERE, &bu::BU_NON_ATTIVO, &bu::BU_STATO_RAPPORTO})
        pds::copia(r.data(), busta, *c);
    const bool portaConguaglio = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C';
    Dec imponibile = pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
    if (portaConguaglio) imponibile -= pds::dec(busta, bu::BU_IMPONIBILE_IRPEF_ASSOGGETTAMENTO_6);
    pds::setDec(r.data(), bu::BU_IMPONIBILE_IRPEF, imponibile);
    Dec irpef;
    const int meseConguaglio = pds::intero(ditta, pds::ditte::DT_MESE_CONGUAGLIO);
    if (!portaConguaglio)
        irpef = pds::dec(busta, bu::BU_IMPOSTA_DOVUTA);
    else if (conguaglio != nullptr && (meseConguaglio == 1 || meseConguaglio == 2) &&
             meseConguaglio == pds::intero(busta, bu::BU_MESE))
        irpef = pds::dec(conguaglio, pds::abuste::AB_NC_IMPOSTA_NETTA) -
                pds::dec(busta, bu::BU_IRPEF_ASSORBITA_CREDITO);
    irpef += importoVoce(causali, "IRPFOR");
    pds::setDec(r.data(), bu::BU_IMPOSTA_DOVUTA, irpef < Dec{} ? Dec{} : irpef);
    char nonPagata = pds::lettera(busta, bu::BU_NON_PAGATA);
    if (nonPagata == 'S' &&
        fnBustaInRecuperoRecbus(busta, pds::intero(ditta, pds::ditte::DT_DITTA)) == 1)
        nonPagata = 'N';
    pds::setLettera(r.data(), bu::BU_NON_PAGATA, nonPagata);
    pds::setDec(r.data(), bu::BU_ACCONTO_COMUNALE_CESSAZIONE,
                importoVoce(causali, "COMACC") + importoVoce(causali, "ACCFOR"));
    return sbScriviRecordProgressivi(f, r);
}

// The walk over the payslips of a year.
struct ScritturaBuste {
    FileProgressivi* file;
    const char* busta;  // the current payslip
    const char* ditta;
};

// A payslip of the year is written when it belongs to the current hiring and its stored items and
// new-adjustment data are there; the month's 13th-month payslip is left to the payslip that
// carries the adjustment of option '1'. A write failure ends the walk.
int fnVisitaBustaProgressivi(char* b, void* dati) {
    auto& s = *static_cast<ScritturaBuste*>(dati);
    if (pds::data(b, bu::BU_DATA_ASSUNZIONE) != pds::data(s.busta, bu::BU_DATA_ASSUNZIONE))
        return 1;
    std::vector<char> causali(LUNGHEZZA, '\0'), conguaglio(LUNGHEZZA, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(b, causali.data(), 1, 0) != 0 ||
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b, conguaglio.data(), 1, 0) != 0)
        return 1;
    if (pds::lettera(s.busta, bu::BU_LETTERA_CONGUAGLIO_2) == '1' &&
        pds::lettera(b, bu::BU_SOTTOGENERE) == 'T')
        return 1;
    return fnScriviRecordBustaProgressivi(*s.file, b, causali.data(), conguaglio.data(), s.ditta) ==
                   0
               ? 1
               : 2;
}

// The payslips of `anno` from January: the whole year, or up to the current payslip (left out).
// False when "buste" cannot be opened (told) or a record could not be written.
bool scriviBusteAnno(ScritturaBuste& s, int anno, bool finoAllaBusta) {
    const char* b = s.busta;
    const int letti = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, 1, pds::intero(b, bu::BU_DIPENDENTE), "AB", finoAllaBusta ? -1 : 0,
        finoAllaBusta ? pds::intero(b, bu::BU_MESE) : 12,
        static_cast<unsigned char>(pds::lettera(b, bu::BU_GENERE)), pds::intero(b, bu::BU_NUMERO),
        0, fnVisitaBustaProgressivi, &s);
    if (letti < 0) {
        sbErroreBusta(
            99, ("Errore <" + std::to_string(isam::get_iserrno()) + "> in apertura archivio: buste")
                    .c_str());
        return false;
    }
    return !s.file->fallita;
}

// The earlier employments' figures of the year: every record but those kept for the
// certification only and the agricultural relation of the current hiring itself.
struct TotaliRapportiPrecedenti {
    const char* busta;
    Dec imponibile, ritenute, altro;
};

int fnVisitaRapportoPrecedente(char* r, void* dati) {
    auto& t = *static_cast<TotaliRapportiPrecedenti*>(dati);
    if (pds::lettera(r, dp::DPR_SOLO_CERTIFICAZIONE) == 'S')
        return labor::svc5::VISITA_DIPPREC_PROSEGUI;
    if (pds::lettera(r, dp::DPR_TIPO_RAPPORTO) == '4' && pds::intero(r, dp::DPR_INTERO_835) == 0 &&
        pds::data(r, dp::DPR_DATA_ASSUNZIONE) == pds::data(t.busta, bu::BU_DATA_ASSUNZIONE))
        return labor::svc5::VISITA_DIPPREC_PROSEGUI;
    t.imponibile += pds::dec(r, dp::DPR_PROGRESSIVO_IMPONIBILE);
    t.ritenute += pds::dec(r, dp::DPR_PROGRESSIVO_RITENUTE);
    t.altro +=
        pds::dec(r, dp::DPR_PROGRESSIVO_ALTRO_56) + pds::dec(r, dp::DPR_PROGRESSIVO_ALTRO_251);
    return labor::svc5::VISITA_DIPPREC_PROSEGUI;
}

// 1 when an earlier employment of the year is a direct transfer from another company that the
// acquired card's companion `datiAcquisiti` marks; 0 otherwise (also without the archive).
int fnRapportoAltraAziendaSegnato(int azienda, int anno, int dipendente,
                                  const char* datiAcquisiti) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dipprec", azienda);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) return 0;
    std::vector<char> r(static_cast<std::size_t>(dp::tracciato.lunghezza), '\0');
    pds::setLettera(r.data(), dp::DPR_TIPO, 'N');
    pds::setIntero(r.data(), dp::DPR_ANNO, anno);
    pds::setIntero(r.data(), dp::DPR_DIPENDENTE, dipendente);
    for (int esito = archivio.leggiDaChiave(r); esito == 0; esito = archivio.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), dp::DPR_TIPO) != 'N' ||
            pds::intero(r.data(), dp::DPR_ANNO) != anno ||
            pds::intero(r.data(), dp::DPR_DIPENDENTE) != dipendente)
            break;
        if (pds::lettera(r.data(), dp::DPR_PASSAGGIO_DIRETTO) != 'S' ||
            pds::intero(r.data(), dp::DPR_ALTRA_AZIENDA) == 0)
            continue;
        const int posto = pds::intero(r.data(), dp::DPR_POSIZIONE_SEGNO_ACQUISITO);
        if (posto < 0 || posto >= pds::adip::AD_SEGNI_ALTRA_AZIENDA.ripetizioni) continue;
        const char segno = pds::lettera(datiAcquisiti, pds::adip::AD_SEGNI_ALTRA_AZIENDA, posto);
        if (segno != ' ' && segno != '\0') return 1;
    }
    return 0;
}

// The summary record of `anno`. `nonPagateMese`: the unpaid payslips of the month are taken off
// the unpaid figures (not on the deferred pass of the previous year, unless the payslip ends the
// employment). The employee's records are read in turn; one that cannot be read writes the
// record with what was gathered.
int sbScriviRiepilogoProgressivi(FileProgressivi& f, CalcoloBustaContext* ctx, int azienda,
                                 int anno, bool nonPagateMese) {
    const char* busta = ctx->recordBusta;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> r = f.vuoto;
    pds::setLettera(r.data(), pf::PFD_TIPO, 'T');
    pds::setIntero(r.data(), pf::PFD_ANNO, anno);
    pds::setIntero(r.data(), pf::PFD_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, 0);
    pds::setLettera(r.data(), bu::BU_GENERE, '\0');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    std::vector<char> anagrafica(LUNGHEZZA, '\0'), numerica(LUNGHEZZA, '\0'),
        supplementari(LUNGHEZZA, '\0'), datiC(4096, '\0');
    namespace lf = labor::files;
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, dipendente, 1, 0) != 0 ||
        lf::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, dipendente, 1, 0) != 0)
        return sbScriviRecordProgressivi(f, r);
    if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari.data(), anno, dipendente, 1,
                                                       0) != 0)
        return sbScriviRecordProgressivi(f, r);
    const char* sd = supplementari.data();
    char imponibile[7], ritenute[7];
    pds::dec(sd, pds::dipa::DA_IMPONIBILE_BUSTE_NON_PAGATE).salva(imponibile, 7);
    pds::dec(sd, pds::dipa::DA_RITENUTE_BUSTE_NON_PAGATE).salva(ritenute, 7);
    if (nonPagateMese) {
        sbDetraiBusteNonPagate(ctx, busta, ctx->recordDitta, imponibile, bu::BU_IMPONIBILE_IRPEF,
                               0);
        sbDetraiBusteNonPagate(ctx, busta, ctx->recordDitta, ritenute, bu::BU_IMPOSTA_DOVUTA, 0);
    }
    pds::setDec(r.data(), pf::PFD_IMPONIBILE_NON_PAGATE, Dec::carica(imponibile, 7));
    pds::setDec(r.data(), pf::PFD_RITENUTE_NON_PAGATE, Dec::carica(ritenute, 7));

    // The earlier employments and the person's other positions in the company.
    TotaliRapportiPrecedenti precedenti{busta, {}, {}, {}};
    labor::svc5::StrutturaArchDipPrec p;
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&p);
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(&p, "pag", azienda, numerica.data()) == 0)
        labor::svc5::fnLetturaArchivioDipPREC_W32(&p, fnVisitaRapportoPrecedente, &precedenti);
    char altreImponibile[7], altreRitenute[7], altreComunale[7];
    for (char* x : {altreImponibile, altreRitenute, altreComunale})
        Dec{}.salva(x, 7);
    fnImponibileAltrePosizioniDitta(azienda, anno, dipendente,
                                    pds::posto(anagrafica.data(), pds::dip::DIP_CODICE_LAVORATORE),
                                    altreImponibile, altreRitenute, nullptr, altreComunale);
    pds::setDec(r.data(), pf::PFD_IMPONIBILE_ALTRI_RAPPORTI,
                precedenti.imponibile + Dec::carica(altreImponibile, 7));
    pds::setDec(r.data(), pf::PFD_RITENUTE_ALTRI_RAPPORTI,
                precedenti.ritenute + Dec::carica(altreRitenute, 7));
    pds::setDec(r.data(), pf::PFD_ALTRO_ALTRI_RAPPORTI,
                precedenti.altro + Dec::carica(altreComunale, 7));

    // The previous December not adjusted, net of its unpaid payslips.
    const char* n = numerica.data();
    namespace nu = pds::numerica;
    pds::setDec(r.data(), pf::PFD_IMPONIBILE_DICEMBRE_PRECEDENTE,
                pds::dec(n, nu::NU_IMPONIBILE_DICEMBRE_PRECEDENTE) -
                    pds::dec(sd, pds::dipa::DA_IMPONIBILE_NON_PAGATE_DICEMBRE));
    pds::setDec(r.data(), pf::PFD_RITENUTE_DICEMBRE_PRECEDENTE,
                pds::dec(n, nu::NU_RITENUTE_DICEMBRE_PRECEDENTE) -
                    pds::dec(sd, pds::dipa::DA_RITENUTE_NON_PAGATE_DICEMBRE));

    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(datiC.data(), anno, dipendente, 1, 0) !=
        0)
        return sbScriviRecordProgressivi(f, r);
    pds::setDec(r.data(), pf::PFD_DATI_C_67, pds::dec(datiC.data(), pds::dipc::DC_IMPORTO_67));
    pds::setDec(r.data(), pf::PFD_DATI_C_74, pds::dec(datiC.data(), pds::dipc::DC_IMPORTO_74));

    // The card acquired from another payroll: its figures stand on their own unless an earlier
    // employment transferred from another company is marked in its companion, whose amount then
    // replaces the earlier employments' further amount.
    std::vector<char> acquisita(LUNGHEZZA, '\0'), datiAcquisiti(LUNGHEZZA, '\0');
    const int letti = fnLeggiArchivioAdip(anno, dipendente, acquisita.data(), datiAcquisiti.data());
    const bool carta = (letti & 1) != 0;
    const bool compagno = (letti & 2) != 0;
    const bool segnato =
        compagno && fnRapportoAltraAziendaSegnato(azienda, anno, dipendente, datiAcquisiti.data());
    if (segnato) {
        pds::setDec(r.data(), pf::PFD_ALTRO_ALTRI_RAPPORTI,
                    pds::dec(datiAcquisiti.data(), pds::adip::AD_IMPORTO_1504));
    } else {
        if (carta) {
            pds::setDec(r.data(), pf::PFD_IMPONIBILE_ACQUISITO,
                        pds::dec(acquisita.data(), nu::NU_IMPONIBILE_FISCALE));
            pds::setDec(r.data(), pf::PFD_RITENUTE_ACQUISITE,
                        pds::dec(acquisita.data(), nu::NU_RITENUTE_IRPEF));
        }
        if (compagno)
            pds::setDec(r.data(), pf::PFD_ACQUISITO_1504,
                        pds::dec(datiAcquisiti.data(), pds::adip::AD_IMPORTO_1504));
    }
    return sbScriviRecordProgressivi(f, r);
}

}  // namespace

int32_t fnScriviProgressiviFiscaliTemp(const char* nome, int32_t azienda, const char* busta,
                                       const char* causali, int32_t) {
    if (nome == nullptr || busta == nullptr) return -1;
    FileProgressivi f{nullptr, nome, std::vector<char>(LUNGHEZZA, '\0')};
    if (labor::svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus02", f.vuoto.data(), LUNGHEZZA, 0) != 0)
        return -1;
    ContestoBustaPosseduto contesto = fnNuovoContestoBusta();
    if (!contesto) return -1;
    CalcoloBustaContext* ctx = contesto.get();
    std::vector<char> host(host::DIMENSIONE, '\0');
    std::memcpy(pds::posto(host.data(), pds::busta_host::BH_SLOT_BUSTA), busta, DIMENSIONE_RECORD);
    scriviParola(host.data(), pds::busta_host::BH_AZIENDA, azienda);
    fnInizializzaContestoBusta(ctx, host.data());
    if (!fnLeggiDittaContesto(ctx, azienda)) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool differito = (mese == 1 || mese == 2) &&
                           mese == pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO);
    const bool cessazione = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    isam::ArchivioAperto archivio(nome, 'u', 'a');
    if (!archivio) {
        sbErroreBusta(99, ("Errore <" + std::to_string(archivio.errore()) +
                           "> in apertura archivio: " + std::string(nome))
                              .c_str());
        return -1;
    }
    f.archivio = &archivio;
    ScritturaBuste s{&f, busta, ctx->recordDitta};
    // The company's deferred adjustment of the previous year: that year whole first.
    if (differito && (!scriviBusteAnno(s, anno - 1, false) ||
                      sbScriviRiepilogoProgressivi(f, ctx, azienda, anno - 1, cessazione) != 0))
        return -1;
    if (differito && !cessazione) return 0;
    if (!scriviBusteAnno(s, anno, true) ||
        sbScriviRiepilogoProgressivi(f, ctx, azienda, anno, true) != 0)
        return -1;
    // The payslip itself, from its stored items, unless it is a base payslip that hands its
    // adjustment to the month's additional payslip (options '1' and '2').
    const char opzione = pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2);
    if (pds::lettera(busta, bu::BU_GENERE) == 'B' && (opzione == '1' || opzione == '2') &&
        !cessazione)
        return 0;
    return fnScriviRecordBustaProgressivi(f, busta, causali, nullptr, ctx->recordDitta) == 0 ? 0
                                                                                             : -1;
}

}  // namespace kal::payslip
