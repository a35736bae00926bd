#include "collab_payslip/contributi/enpals_sub.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/descriptors/pag/enpals.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/dipd.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/categoria_spettacolo.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace sa = pds::sub_abuste;
namespace en = pds::enpals;
namespace tb = pds::tabae;
namespace ag = pds::ageali;

constexpr const char* TABELLA_SETTORI = "/usr/sub/base/tabae";
constexpr const char* TABELLA_FONDO = "/usr/sub/base/enpals";
constexpr const char* TABELLA_AGEVOLAZIONI = "/usr/sub/base/ageali";
constexpr int RECORD_SETTORE = 'E';
constexpr int RECORD_FONDO = 'M';
constexpr int RECORD_AGEVOLAZIONE = 'A';

// The three amounts of each component of the fund in the other data, and the log section of each:
// the base, the collaborator's share and the company's share of the pension IVS (32, 33, 34), the
// additional IVS (35, 36, 37) and the solidarity contribution (38, 39, 40).
constexpr int SEZIONE_ENPALS = 32;
enum Quota { BASE = 0, COLLABORATORE = 1, AZIENDA = 2 };
constexpr const pds::Campo* campiQuota[] = {&sa::SA_BASE_FASCIA, &sa::SA_PRIMO_IMPORTO_FASCIA,
                                            &sa::SA_SECONDO_IMPORTO_FASCIA};

pds::Campo campoParte(int parte, Quota quota) {
    pds::Campo c = *campiQuota[quota];
    c.offset = static_cast<uint16_t>(c.offsetDi(parte));
    c.ripetizioni = 1;
    return c;
}

int sezione(int parte, Quota quota) {
    return SEZIONE_ENPALS + sa::NUMERO_FASCE * parte + quota;
}

Dec val(const char* r, const pds::Campo& c, int k = 0) {
    return pds::dec(r, c, k);
}

// Stores an amount of a component as the final step of its log section.
void memorizza(CalcoloBustaSubContext* ctx, char* altriDati, int parte, Quota quota, Dec valore,
               const char* descrizione) {
    sbImpostaLog(ctx, sezione(parte, quota), "@", altriDati, campoParte(parte, quota), valore,
                 descrizione);
}

// Adds a share to the collaborator's withholding or to the company's contributions.
void aggiungi(char* altriDati, const pds::Campo& totale, Dec quota) {
    pds::setDec(altriDati, totale, val(altriDati, totale) + quota);
}

void aggiungiQuote(char* altriDati, Dec collaboratore, Dec azienda) {
    aggiungi(altriDati, sa::SA_RITENUTE_ALTRI_ENTI, collaboratore);
    aggiungi(altriDati, sa::SA_CONTRIBUTI_AZIENDA_ENPALS, azienda);
}

// Clears the nine amounts of the components and their log sections.
void azzeraParti(CalcoloBustaSubContext* ctx, char* altriDati) {
    for (int parte = 0; parte < sa::NUMERO_FASCE; ++parte)
        for (Quota q : {BASE, COLLABORATORE, AZIENDA}) {
            pds::setDec(altriDati, campoParte(parte, q), Dec{});
            sbCancellaSezioneLog(ctx, sezione(parte, q));
        }
}

// A component whose shares are rounded amounts of its base: stored with the base.
void parteArrotondata(CalcoloBustaSubContext* ctx, char* altriDati, int parte, Dec base,
                      Dec aliquotaCollaboratore, Dec aliquotaAzienda, const char* descrizioneBase) {
    const Dec collaboratore = fnArrotondatoSub(fnPercentualeSub(base, aliquotaCollaboratore), 0);
    const Dec azienda = fnArrotondatoSub(fnPercentualeSub(base, aliquotaAzienda), 0);
    aggiungiQuote(altriDati, collaboratore, azienda);
    memorizza(ctx, altriDati, parte, BASE, base, descrizioneBase);
    memorizza(ctx, altriDati, parte, COLLABORATORE, collaboratore, "Ritenuta Coll.");
    memorizza(ctx, altriDati, parte, AZIENDA, azienda, "Ritenuta Azi.");
}

// The pension IVS component on its base: the company's rate is the sector's total less the
// collaborator's.
void parteIvs(CalcoloBustaSubContext* ctx, const char* settore, char* altriDati, Dec base,
              const char* descrizioneBase) {
    const Dec totale = val(settore, tb::TB_ALIQUOTA_ENTE),
              coll = val(settore, tb::TB_ALIQUOTA_LAVORATORE);
    parteArrotondata(ctx, altriDati, sa::PARTE_ENPALS_IVS, base, coll, totale - coll,
                     descrizioneBase);
}

// The additional IVS component: the collaborator's share only, not rounded here.
void parteAggiuntiva(CalcoloBustaSubContext* ctx, const char* enpals, char* altriDati, Dec base,
                     const char* descrizioneBase) {
    const Dec contributo = fnPercentualeSub(base, val(enpals, en::EN_ALIQUOTA_AGGIUNTIVO));
    aggiungi(altriDati, sa::SA_RITENUTE_ALTRI_ENTI, contributo);
    memorizza(ctx, altriDati, sa::PARTE_ENPALS_AGGIUNTIVO, BASE, base, descrizioneBase);
    memorizza(ctx, altriDati, sa::PARTE_ENPALS_AGGIUNTIVO, COLLABORATORE, contributo,
              "Ritenuta Coll.");
}

// The last payslip of the year (or a deferred adjustment's), where the additional contribution is
// worked over the whole year.
bool bustaDiFineAnno(const CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    return pds::lettera(b, sb::SB_GENERE) == 'B' && pds::lettera(b, sb::SB_108) != 'N' &&
           ctx->codiceElaborazione == 0 &&
           (pds::intero(b, sb::SB_MESE) == 12 ||
            pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S');
}

std::vector<char> recordTabella(const pds::Tracciato& t) {
    return std::vector<char>(static_cast<std::size_t>(t.lunghezza), '\0');
}

bool leggiSettore(const CalcoloBustaSubContext* ctx, std::vector<char>& settore) {
    settore = recordTabella(tb::tracciato);
    const int codice = pds::intero(ctx->anagrafica, sd::SD_SETTORE);
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, RECORD_SETTORE, TABELLA_SETTORI,
                                               settore.data(), 1) > 0;
}

bool leggiFondo(const CalcoloBustaSubContext* ctx, std::vector<char>& enpals) {
    enpals = recordTabella(en::tracciato);
    return labor::svc4::LeggiArchivioLire_Euro(pds::intero(ctx->busta, sb::SB_ANNO), 0,
                                               RECORD_FONDO, TABELLA_FONDO, enpals.data(),
                                               1) == 1;
}

bool leggiNumerica(const CalcoloBustaSubContext* ctx, std::vector<char>& numerica) {
    numerica.assign(LUNGHEZZA_RECORD, '\0');
    return labor::files::fnLAVAccessoNumericaDipendentiW32(
               numerica.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
               pds::intero(ctx->anagrafica, sd::SD_CODICE), 1, 1) == 0;
}

// The daily amount of the fund's table for the payslip's paid days.
Dec perGiorni(const char* enpals, const pds::Campo& campo, int giorni, int k = 0) {
    return val(enpals, campo, k) * Dec::daIntero(giorni);
}

// The sums the payslip walks collect.
struct Somme {
    Dec prima, seconda;
};

// The fund taxable of a scanned payslip of the same month.
int sommaImponibileEnpalsBusta(char* busta, void* dati) {
    std::vector<char> d(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, d.data(), 1, 1) == 0)
        static_cast<Somme*>(dati)->prima += val(d.data(), sa::SA_IMPONIBILE_ENPALS);
    return 1;
}

// The company relief of a scanned payslip.
int sommaAgevolazioneEnpalsBusta(char* busta, void* dati) {
    std::vector<char> d(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, d.data(), 1, 1) == 0)
        static_cast<Somme*>(dati)->prima += val(d.data(), sa::SA_AGEVOLAZIONE_AZIENDA);
    return 1;
}

// The additional contribution's base and withholding of a scanned payslip.
int sommaImponibileAggIvsBusta(char* busta, void* dati) {
    std::vector<char> d(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, d.data(), 1, 1) == 0) {
        auto* s = static_cast<Somme*>(dati);
        s->prima += val(d.data(), campoParte(sa::PARTE_ENPALS_AGGIUNTIVO, BASE));
        s->seconda += val(d.data(), campoParte(sa::PARTE_ENPALS_AGGIUNTIVO, COLLABORATORE));
    }
    return 1;
}

// Walks the collaborator's payslips of `generi` from month `daMese` up to the payslip in work
// (left out), summing with `visitatore`.
Somme sommaBustePrecedenti(const CalcoloBustaSubContext* ctx, int daMese, const char* generi,
                           labor::files::VisitatoreBusta visitatore) {
    const char* b = ctx->busta;
    Somme s;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(b, sb::SB_ANNO), daMese, pds::intero(b, sb::SB_COLLABORATORE), generi, -1,
        pds::intero(b, sb::SB_MESE), pds::lettera(b, sb::SB_GENERE), pds::intero(b, sb::SB_NUMERO),
        0, visitatore, &s);
    return s;
}

// The months the payslip's fee pays: its count, else its month marks, else its own month (a
// payslip counted for no month would owe the contribution on its whole taxable).
int mesiErogazione(const char* busta) {
    if (const int mesi = pds::intero(busta, sb::SB_MESI_EROGAZIONE); mesi > 0) return mesi;
    char marche[12];
    sbMesiDetrazioneBustaSub(marche, busta);
    const int mesi = fnContaMesiSub(marche);
    return mesi > 0 ? mesi : 1;
}

// The fund taxable of the payslips of the year in the archive that precede the payslip in work
// and are not yet carried onto the numeric sheet; each one logged when `conLog`.
Dec imponibileBusteAnno(CalcoloBustaSubContext* ctx, char* altriDati, bool conLog) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
        return {};
    }
    const char* b = ctx->busta;
    const int anno = pds::intero(b, sb::SB_ANNO),
              collaboratore = pds::intero(b, sb::SB_COLLABORATORE);
    const int mese = pds::intero(b, sb::SB_MESE), numero = pds::intero(b, sb::SB_NUMERO);
    const char genere = pds::lettera(b, sb::SB_GENERE);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    pds::setIntero(r.data(), sb::SB_ANNO, anno);
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, collaboratore);
    pds::setIntero(r.data(), sb::SB_MESE, 1);
    pds::setLettera(r.data(), sb::SB_GENERE, ' ');
    std::vector<char> d(LUNGHEZZA_RECORD, '\0');
    Dec totale;
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* p = r.data();
        if (pds::lettera(p, sb::SB_TIPO) != 'B' || pds::intero(p, sb::SB_ANNO) != anno ||
            pds::intero(p, sb::SB_COLLABORATORE) != collaboratore ||
            pds::intero(p, sb::SB_MESE) > mese)
            break;
        const int m = pds::intero(p, sb::SB_MESE);
        const char g = pds::lettera(p, sb::SB_GENERE);
        if (pds::lettera(p, sb::SB_AGGIORNATA) == 'S') continue;
        if (m == mese && g == genere && pds::intero(p, sb::SB_NUMERO) >= numero) continue;
        if (g != 'A' && g != 'B') continue;
        if (labor::files::fnLAVAccessoAltriDatiBustaW32(p, d.data(), 1, 1) != 0) continue;
        const Dec imponibile = val(d.data(), sa::SA_IMPONIBILE_ENPALS);
        totale += imponibile;
        if (conLog)
            sbSommaLog(
                ctx, sezione(sa::PARTE_ENPALS_AGGIUNTIVO, BASE), "&&", altriDati,
                campoParte(sa::PARTE_ENPALS_AGGIUNTIVO, BASE), imponibile,
                fmt::format("Imponibile ENPALS busta {} {:04d} {}", fnNomeMeseSub(m), anno, g));
    }
    return totale;
}

}  // namespace

void fnProgressivoImponibileEnpalsSub(CalcoloBustaSubContext* ctx, Dec& risultato, int log) {
    char* altriDati = ctx->altriDati;
    const bool conLog = log == 0 && altriDati != nullptr;
    const pds::Campo campoLog = campoParte(sa::PARTE_ENPALS_AGGIUNTIVO, BASE);
    const int sezioneLog = sezione(sa::PARTE_ENPALS_AGGIUNTIVO, BASE);
    risultato = Dec{};
    if (conLog) {
        sbCancellaSezioneLog(ctx, sezioneLog);
        pds::setDec(altriDati, campoLog, Dec{});
    }
    auto somma = [&](Dec importo, const std::string& descrizione) {
        risultato += importo;
        if (conLog) sbSommaLog(ctx, sezioneLog, "&&", altriDati, campoLog, importo, descrizione);
    };
    // Earlier employments of the year.
    std::vector<char> numerica;
    if (leggiNumerica(ctx, numerica)) {
        labor::svc5::StrutturaArchDipPrec s;
        labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&s);
        if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(&s, "sub", std::atoi(ctx->dittaTesto),
                                                           numerica.data()) == 0) {
            s.OpzioneCollaboratori = 1;
            if (labor::svc5::fnSommaCampiArchivioDipPREC_W32(&s) > 0)
                somma(Dec::carica(s.ImponibileEnpals, sizeof s.ImponibileEnpals),
                      "Imponibile ENPALS dip prec.");
        }
    }
    // The amount carried in the collaborator's other data.
    std::vector<char> dati(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(
            dati.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
            pds::intero(ctx->anagrafica, sd::SD_CODICE), 1, 1) == 0)
        somma(val(dati.data(), pds::sub_dipd::SDD_IMPONIBILE_ENPALS), "Imponibile ENPALS numerica");
    // The payslips of the year.
    risultato += imponibileBusteAnno(ctx, altriDati, conLog);
}

void sbContributoAggIvsAnnualeSub(CalcoloBustaSubContext* ctx, const char* anagrafica,
                                  const char* busta, char* altriDati) {
    std::vector<char> enpals, numerica;
    if (!leggiFondo(ctx, enpals) || !leggiNumerica(ctx, numerica)) return;
    (void)busta;
    const Somme anno = sommaBustePrecedenti(ctx, 1, "AB", sommaImponibileAggIvsBusta);
    const Dec trattenuto = val(numerica.data(), pds::sub_numerica::NS_CONTRIBUTO_AGGIUNTIVO_IVS_2) +
                           val(numerica.data(), pds::sub_numerica::NS_CONTRIBUTO_AGGIUNTIVO_IVS) +
                           anno.seconda;
    Dec progressivo;
    fnProgressivoImponibileEnpalsSub(ctx, progressivo, 0);
    const Dec imponibile = val(altriDati, sa::SA_IMPONIBILE_ENPALS);
    const Dec totale = progressivo + imponibile;
    char categoria[2];
    labor::sbCategoriaEnpalsDaQualifica(anagrafica, categoria);
    const std::string_view cat(categoria, 2);
    const bool senzaLimite = cat == "SY" || cat == "SX" || cat == "SZ";
    const Dec da = val(enpals.data(), en::EN_SOGLIA_ANNUA_AGGIUNTIVO);
    const Dec a = val(enpals.data(), en::EN_LIMITE_ANNUO_AGGIUNTIVO);
    const pds::Campo campoBase = campoParte(sa::PARTE_ENPALS_AGGIUNTIVO, BASE);
    const int sezioneBase = sezione(sa::PARTE_ENPALS_AGGIUNTIVO, BASE);
    Dec base;
    if (senzaLimite || totale <= a) {
        sbSommaLog(ctx, sezioneBase, "&", altriDati, campoBase, imponibile,
                   "Imponibile ENPALS Busta");
        base = totale - da;
    } else {
        base = a - da;
    }
    if (base.segno() < 0) base = Dec{};
    sbImpostaLog(ctx, sezioneBase, "@", altriDati, campoBase, base, "Imp. ENPALS");
    const pds::Campo campoContributo = campoParte(sa::PARTE_ENPALS_AGGIUNTIVO, COLLABORATORE);
    const int sezioneContributo = sezione(sa::PARTE_ENPALS_AGGIUNTIVO, COLLABORATORE);
    const Dec dovuto =
        fnArrotondatoSub(fnPercentualeSub(base, val(enpals.data(), en::EN_ALIQUOTA_AGGIUNTIVO)), 0);
    sbImpostaLog(ctx, sezioneContributo, "&", altriDati, campoContributo, dovuto,
                 "% Agg. (art.3-ter legge 438/92)");
    sbSottraiLog(ctx, sezioneContributo, "@", altriDati, campoContributo, trattenuto,
                 "Contributo IVS numerica");
    aggiungi(altriDati, sa::SA_RITENUTE_ALTRI_ENTI, val(altriDati, campoContributo));
}

void sbContributiEnpalsMassimaleAnnuoSub(CalcoloBustaSubContext* ctx, const char* enpals,
                                         const char* settore, char* altriDati) {
    azzeraParti(ctx, altriDati);
    Dec progressivo;
    fnProgressivoImponibileEnpalsSub(ctx, progressivo, -1);
    const Dec imponibile = val(altriDati, sa::SA_IMPONIBILE_ENPALS);
    const Dec totale = progressivo + imponibile;
    const Dec massimale = val(enpals, en::EN_MASSIMALE_ANNUO_IVS);
    // Pension IVS up to the annual ceiling.
    if (progressivo <= massimale) {
        if (totale > massimale)
            parteIvs(ctx, settore, altriDati, massimale - progressivo, "Imponibile effettivo");
        else
            parteIvs(ctx, settore, altriDati, imponibile, "Imponibile ENPALS Busta");
    }
    // The additional IVS above the month's share of the annual threshold.
    if (bustaDiFineAnno(ctx)) {
        sbContributoAggIvsAnnualeSub(ctx, ctx->anagrafica, ctx->busta, altriDati);
    } else {
        const Dec soglia = fnArrotondatoSub(
            Dec::dividi(val(enpals, en::EN_SOGLIA_ANNUA_AGGIUNTIVO), Dec::daIntero(12)) *
                Dec::daIntero(mesiErogazione(ctx->busta)),
            1);
        const Dec prima =
            sommaBustePrecedenti(ctx, pds::intero(ctx->busta, sb::SB_MESE), "AB",
                                 sommaImponibileEnpalsBusta)
                .prima;
        const Dec mese = imponibile + prima;
        if (mese > soglia && imponibile.segno() > 0) {
            if (prima < soglia)
                parteAggiuntiva(ctx, enpals, altriDati, mese - soglia, "Imp. ENPALS");
            else
                parteAggiuntiva(ctx, enpals, altriDati, imponibile, "Imp. ENPALS");
        }
    }
    // Solidarity above the ceiling (ordinary scheme) or within the sportsmen's annual band.
    Dec base;
    Dec aliquotaCollaboratore, aliquotaAzienda;
    if (pds::lettera(ctx->anagrafica, sd::SD_GENERE_SPETTACOLO) == '1') {
        if (totale <= massimale) return;
        base = progressivo >= massimale ? imponibile : totale - massimale;
        aliquotaCollaboratore = val(enpals, en::EN_ALIQUOTA_SOLIDARIETA_DIPENDENTE);
        aliquotaAzienda = val(enpals, en::EN_ALIQUOTA_SOLIDARIETA_AZIENDA);
    } else {
        const Dec da = val(enpals, en::EN_SPORT_SOLIDARIETA_ANNUA_DA);
        const Dec a = val(enpals, en::EN_SPORT_SOLIDARIETA_ANNUA_A);
        if (totale <= da || progressivo > a) return;
        if (progressivo <= da && totale <= a) {
            base = totale - da;
        } else if (totale <= a) {
            base = imponibile;
        } else {
            const Dec ampiezza = a - da;
            base = !ampiezza.zero() && a - progressivo >= ampiezza ? ampiezza : a - progressivo;
        }
        aliquotaCollaboratore = val(enpals, en::EN_SPORT_ALIQUOTA_SOLIDARIETA_DIPENDENTE);
        aliquotaAzienda = val(enpals, en::EN_SPORT_ALIQUOTA_SOLIDARIETA_AZIENDA);
    }
    parteArrotondata(ctx, altriDati, sa::PARTE_ENPALS_SOLIDARIETA, base, aliquotaCollaboratore,
                     aliquotaAzienda, "Imponibile effettivo");
}

void sbContributiEnpalsMassimaleGiornalieroSub(CalcoloBustaSubContext* ctx, const char* enpals,
                                               const char* settore, char* altriDati) {
    const bool fineAnno = bustaDiFineAnno(ctx);
    azzeraParti(ctx, altriDati);
    const Dec imponibile = val(altriDati, sa::SA_IMPONIBILE_ENPALS);
    const int giorni = pds::intero(ctx->busta, sb::SB_GIORNI);
    if (pds::lettera(ctx->anagrafica, sd::SD_GENERE_SPETTACOLO) == '1') {
        // Eight pay bands: the band holding the taxable gives the conventional pensionable
        // amount. Without paid days the taxable lies outside every band.
        int fascia = -1;
        for (int i = 0; giorni > 0 && i < en::FASCE_GIORNALIERE && fascia < 0; ++i)
            if (perGiorni(enpals, en::EN_FASCIA_GIORNALIERA_DA, giorni, i) <= imponibile &&
                imponibile <= perGiorni(enpals, en::EN_FASCIA_GIORNALIERA_A, giorni, i))
                fascia = i;
        const bool sottoPrima =
            fascia < 0 && giorni > 0 &&
            imponibile < perGiorni(enpals, en::EN_FASCIA_GIORNALIERA_DA, giorni, 0);
        // Below the first band the taxable itself, as a daily amount by the days.
        const Dec sottoPrimaFascia =
            giorni > 0 ? Dec::dividi(imponibile, Dec::daIntero(giorni)) * Dec::daIntero(giorni)
                       : Dec{};
        const Dec convenzionale =
            fascia >= 0 ? perGiorni(enpals, en::EN_FASCIA_GIORNALIERA_CONVENZIONALE, giorni, fascia)
                        : sottoPrimaFascia;
        if (fascia >= 0 || sottoPrima)
            parteIvs(ctx, settore, altriDati, convenzionale, "Massimale applicabile");
        if (!fineAnno) {
            const Dec soglia = perGiorni(enpals, en::EN_SOGLIA_GIORNALIERA_AGGIUNTIVO, giorni);
            // A conventional amount not above the threshold owes no additional contribution.
            if ((fascia >= 0 || (sottoPrima && imponibile > soglia)) && convenzionale > soglia)
                parteAggiuntiva(ctx, enpals, altriDati, convenzionale - soglia,
                                "Massimale applicabile");
        }
        // Solidarity on the taxable above the band's conventional amount: none at or below it.
        if (fascia >= 0 && imponibile > convenzionale)
            parteArrotondata(ctx, altriDati, sa::PARTE_ENPALS_SOLIDARIETA,
                             imponibile - convenzionale,
                             val(enpals, en::EN_ALIQUOTA_SOLIDARIETA_DIPENDENTE),
                             val(enpals, en::EN_ALIQUOTA_SOLIDARIETA_AZIENDA),
                             "Massimale applicabile");
    } else {
        // Sportsmen: the daily pensionable ceiling, then the two daily bands.
        const Dec massimale = perGiorni(enpals, en::EN_SPORT_MASSIMALE_GIORNALIERO_IVS, giorni);
        if (imponibile > massimale)
            parteIvs(ctx, settore, altriDati, massimale, "Imp. ENPALS");
        else
            parteIvs(ctx, settore, altriDati, imponibile, "Imp. ENPALS");
        auto fascia = [&](const pds::Campo& da, const pds::Campo& a) {
            const Dec inizio = perGiorni(enpals, da, giorni), fine = perGiorni(enpals, a, giorni);
            if (imponibile <= inizio) return Dec{};
            return imponibile < fine ? imponibile - inizio : fine - inizio;
        };
        if (!fineAnno) {
            const Dec base = fascia(en::EN_SPORT_AGGIUNTIVO_GIORNALIERO_DA,
                                    en::EN_SPORT_AGGIUNTIVO_GIORNALIERO_A);
            if (base.segno() > 0)
                parteAggiuntiva(ctx, enpals, altriDati, base, "Massimale applicabile");
        }
        const Dec base = fascia(en::EN_SPORT_SOLIDARIETA_GIORNALIERA_DA,
                                en::EN_SPORT_SOLIDARIETA_GIORNALIERA_A);
        if (base.segno() > 0)
            parteArrotondata(ctx, altriDati, sa::PARTE_ENPALS_SOLIDARIETA, base,
                             val(enpals, en::EN_SPORT_ALIQUOTA_SOLIDARIETA_DIPENDENTE),
                             val(enpals, en::EN_SPORT_ALIQUOTA_SOLIDARIETA_AZIENDA),
                             "Massimale applicabile");
    }
    if (fineAnno) sbContributoAggIvsAnnualeSub(ctx, ctx->anagrafica, ctx->busta, altriDati);
}

void sbCalcolaAgevolazioneEnpalsSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    pds::setDec(altriDati, sa::SA_AGEVOLAZIONE_AZIENDA, Dec{});
    pds::setDec(altriDati, sa::SA_AGEVOLAZIONE_COLLABORATORE, Dec{});
    std::vector<char> t = recordTabella(ag::tracciato);
    pds::setLettera(t.data(), ag::AG_TIPO, 'A');
    std::memcpy(pds::posto(t.data(), ag::AG_CODICE),
                pds::posto(ctx->anagrafica, sd::SD_CODICE_AGEVOLAZIONE), ag::AG_CODICE.lunghezza);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, RECORD_AGEVOLAZIONE, TABELLA_AGEVOLAZIONI,
                                            t.data(), 0) <= 0)
        return;
    // The collaborator's relief, a share of his withholding.
    const Dec percentuale = val(t.data(), ag::AG_ALIQUOTA_2);
    if (!percentuale.zero()) {
        Dec riduzione = fnArrotondatoSub(
            fnPercentualeSub(val(altriDati, sa::SA_RITENUTE_ALTRI_ENTI), percentuale), 0);
        if (riduzione.segno() < 0) riduzione = Dec{};
        pds::setDec(altriDati, sa::SA_AGEVOLAZIONE_COLLABORATORE, riduzione);
        aggiungi(altriDati, sa::SA_RITENUTE_ALTRI_ENTI, -riduzione);
    }
    // The company's relief: the smaller of its contributions and the monthly cap left over by the
    // earlier payslips of the month.
    const Dec tetto = val(t.data(), ag::AG_MASSIMALE_AZIENDA);
    if (tetto.zero()) return;
    const Dec contributi = val(altriDati, campoParte(sa::PARTE_ENPALS_IVS, AZIENDA)) +
                           val(altriDati, campoParte(sa::PARTE_ENPALS_AGGIUNTIVO, AZIENDA)) +
                           val(altriDati, campoParte(sa::PARTE_ENPALS_SOLIDARIETA, AZIENDA));
    Dec residuo = tetto;
    if (pds::intero(ctx->busta, sb::SB_NUMERO) != 0)
        residuo -= sommaBustePrecedenti(ctx, pds::intero(ctx->busta, sb::SB_MESE), "B",
                                        sommaAgevolazioneEnpalsBusta)
                       .prima;
    if (residuo.segno() < 0) residuo = Dec{};
    pds::setDec(altriDati, sa::SA_AGEVOLAZIONE_AZIENDA,
                residuo <= contributi ? residuo : contributi);
}

void sbCalcolaContributiEnpalsTabellaSub(CalcoloBustaSubContext* ctx, const char* settore,
                                         char* altriDati) {
    std::vector<char> enpals;
    if (!leggiFondo(ctx, enpals)) return;
    // The daily minimum taxable of the collaborators flagged for it (never without paid days).
    const int giorni = pds::intero(ctx->busta, sb::SB_GIORNI);
    if (pds::lettera(ctx->anagrafica, sd::SD_MINIMALE_GIORNALIERO) == 'S' && giorni > 0) {
        const Dec minimo = val(enpals.data(), en::EN_MINIMALE_GIORNALIERO);
        if (Dec::dividi(val(altriDati, sa::SA_IMPONIBILE_ENPALS), Dec::daIntero(giorni)) < minimo)
            pds::setDec(altriDati, sa::SA_IMPONIBILE_ENPALS, minimo * Dec::daIntero(giorni));
    }
    if (pds::lettera(settore, tb::TB_CARATTERE_931) == '0')
        sbContributiEnpalsMassimaleAnnuoSub(ctx, enpals.data(), settore, altriDati);
    else
        sbContributiEnpalsMassimaleGiornalieroSub(ctx, enpals.data(), settore, altriDati);
    sbArrotondaSub(altriDati, sa::SA_CONTRIBUTI_AZIENDA_ENPALS.offset, 0);
    sbArrotondaSub(altriDati, sa::SA_RITENUTE_ALTRI_ENTI.offset, 0);
    sbCalcolaAgevolazioneEnpalsSub(ctx, altriDati);
}

void sbCalcolaContributiEnpalsSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    std::vector<char> settore;
    if (!leggiSettore(ctx, settore)) return;
    if (val(settore.data(), tb::TB_ALIQUOTA_ENTE).zero() &&
        val(settore.data(), tb::TB_ALIQUOTA_LAVORATORE).zero())
        return;
    char* b = ctx->busta;
    pds::setDec(b, pds::sub_buste_lavoro::SBL_RITENUTE_ALTRI_ENTI, Dec{});
    pds::setDec(altriDati, sa::SA_IMPONIBILE_ENPALS, Dec{});
    pds::setDec(altriDati, sa::SA_RITENUTE_ALTRI_ENTI, Dec{});
    pds::setDec(altriDati, sa::SA_CONTRIBUTI_AZIENDA_ENPALS, Dec{});
    const Dec imponibile = val(b, sb::SB_IMPONIBILE_ARROTONDATO);
    pds::setDec(altriDati, sa::SA_IMPONIBILE_ENPALS, imponibile);
    if (!imponibile.zero())
        pds::setIntero(altriDati, sa::SA_QUALIFICA_ENPALS,
                       pds::intero(ctx->anagrafica, sd::SD_QUALIFICA_ENPALS));
    if (pds::lettera(ctx->anagrafica, sd::SD_SPETTACOLO) == 'S')
        sbCalcolaContributiEnpalsTabellaSub(ctx, settore.data(), altriDati);
    sbArrotondaSub(altriDati, sa::SA_RITENUTE_ALTRI_ENTI.offset, 0);
    sbArrotondaSub(altriDati, sa::SA_CONTRIBUTI_AZIENDA_ENPALS.offset, 0);
    pds::setDec(b, pds::sub_buste_lavoro::SBL_RITENUTE_ALTRI_ENTI,
                val(b, pds::sub_buste_lavoro::SBL_RITENUTE_ALTRI_ENTI) +
                    val(altriDati, sa::SA_RITENUTE_ALTRI_ENTI));
}

}  // namespace kal::collab
