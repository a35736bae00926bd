/*
 * Totals an employee's pension-fund contributions for the year, puts the part above the deduction
 * limit back into the IRPEF base, and separately tops up a fund's yearly minimum through a COMIAN
 * row. Both calculations join three sources that must not overlap: the numeric card, payslips
 * already saved and the payslip being worked on. Saved payslips are read through callbacks that
 * add into a struct passed as a void pointer, while the current payslip's items come from the rows
 * in the context, which must be filled beforehand. Amounts are handled as Dec inside and cross
 * function boundaries as 7-byte decimals.
 */
#include "payslip_engine/fondi/fondi_pensione_anno.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contributi/incentivo_dl76.hpp"
#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/fondi/limite_produttivita.hpp"
#include "payslip_engine/fondi/previdenza_complementare.hpp"
#include "payslip_engine/testata/buste_collegate_conguaglio.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/foncau.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace fc = pds::foncau;
namespace fo = pds::fondo;
namespace nu = pds::numerica;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

// From payslips of this year on, the two fund premiums of the new-adjustment record also count as
// contributions; for earlier years that record is not consulted here.
constexpr int ANNO_PREMI_FONDO = 2020;
constexpr int CAMPO_LOG_IRPEF = 1;
// Added to the first year with both ends included, so the window spans 20 years: a first year of
// 2010 covers 2010 to 2029.
constexpr int ANNI_PRIMA_OCCUPAZIONE = 19;
constexpr const char* ARCHIVIO_FONCAU = "/usr/pag/base/foncau";

// The 7 must match the length used by every salva in this file, because these buffers carry no
// length of their own.
Dec leggi(const char* v) {
    return Dec::carica(v, 7);
}
Dec assoluto(Dec d) {
    return d < Dec{} ? -d : d;
}
// Ceiling on the deduction stored in the employee's supplementary data: a larger stored amount
// raises the limit by this much and no more.
Dec massimoPrimaOccupazione() {
    return Dec::daScalato(258229000);
}

// A zero code or section means no fund and skips the read. Any result other than 1 counts as not
// found, so callers cannot tell a missing record from a failed read.
bool leggiFondo(int fondo, int sezione, char* record) {
    if (fondo == 0 || sezione == 0) return false;
    return fnLeggiTabellaBusta(sezione, fondo, 'S', ARCHIVIO_FONDO_PENSIONE, record, 0) == 1;
}

// Company-side and worker-side personalisations of the items paid into a second fund.
constexpr std::string_view SECONDO_FONDO_AZIENDA[] = {"2FPARC", "2FAARC", "2FPART", "2FAART",
                                                      "2FPVAZ", "2FAVAZ", "2FPAIS"};
constexpr std::string_view SECONDO_FONDO_DIPENDENTE[] = {"2FPDRC", "2FADRC", "2FPDRT", "2FADRT",
                                                         "2FPVND", "2FAVND", "2FPDIS"};

// The exempt amount of one item of a second fund: its absolute amount when it is listed for the
// payslip's fund key and it is a worker's item, or a company's item of a fund that counts them.
Dec importoSecondoFondo(int fondo, int sezione, int codice, Dec importo) {
    // Filled by the read below and consulted only when that read returns 1; an item without a
    // definition contributes zero.
    char definizione[DIMENSIONE_RECORD];
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 32, ARCHIVIO_CAUSA, definizione, 0) != 1)
        return {};
    const std::string_view p = pds::testo(definizione, ca::CA_CLASSE);
    const bool azienda =
        std::find(std::begin(SECONDO_FONDO_AZIENDA), std::end(SECONDO_FONDO_AZIENDA), p) !=
        std::end(SECONDO_FONDO_AZIENDA);
    const bool dipendente =
        std::find(std::begin(SECONDO_FONDO_DIPENDENTE), std::end(SECONDO_FONDO_DIPENDENTE), p) !=
        std::end(SECONDO_FONDO_DIPENDENTE);
    // An item whose class is in neither list adds nothing, and the fund archives are not touched
    // for it.
    if (!azienda && !dipendente) return {};
    char chiave[DIMENSIONE_RECORD] = {};
    // Zero or less covers both an item not listed for this fund and an archive that cannot be
    // opened; either way the item counts as zero.
    if (fnChiaveFondoCausale(fondo, sezione, codice, chiave) <= 0) return {};
    // A worker's item counts as soon as the mapping exists. A company's item goes on to read the
    // mapped fund, since the flag that decides is the one of that second fund and not of the
    // payslip's own fund.
    if (dipendente) return assoluto(importo);
    char proprio[DIMENSIONE_RECORD] = {};
    if (!leggiFondo(pds::intero(chiave, fo::FO_CODICE), pds::intero(chiave, fo::FO_SOTTOCODICE),
                    proprio) ||
        pds::lettera(proprio, fo::FO_AZIENDA_DEDUCIBILE) != 'S')
        return {};
    return assoluto(importo);
}

// What the walk over the year's earlier payslips sums.
struct SommeAnno {
    // Borrowed from the caller for the length of the walk; the callback uses it to recognise the
    // current payslip and to reach the item totals.
    CalcoloBustaContext* ctx;
    Dec azienda, dipendente, causali, causaliDipendente, secondoFondo;
};

// Callback of the year's walk: returns 3 for a payslip it leaves out and 1 for one it has added.
// Company and worker amounts stay in separate sums because the caller decides later, from the
// fund's flag, whether the company side counts.
int sommaBustaAnno(char* letta, void* dati) {
    auto* s = static_cast<SommeAnno*>(dati);
    const char* busta = s->ctx->recordBusta;
    // Month, kind and number are enough to recognise the payslip being calculated, as the walk is
    // already asked for one year and one employee. Its amounts are added later from the context,
    // so counting its saved copy too would double them.
    const bool corrente =
        pds::intero(letta, bu::BU_MESE) == pds::intero(busta, bu::BU_MESE) &&
        pds::lettera(letta, bu::BU_GENERE) == pds::lettera(busta, bu::BU_GENERE) &&
        pds::intero(letta, bu::BU_NUMERO) == pds::intero(busta, bu::BU_NUMERO);
    // A payslip marked 'S' is left out because its amounts are taken from the numeric card; adding
    // it here as well would count it twice.
    if (corrente || pds::lettera(letta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 3;
    s->azienda += pds::dec(letta, bu::BU_FONDO) + pds::dec(letta, bu::BU_FONDO_2);
    if (pds::intero(busta, bu::BU_ANNO) >= ANNO_PREMI_FONDO) {
        std::vector<char> nc(DIMENSIONE_RECORD, '\0');
        // A payslip whose new-adjustment record cannot be read simply adds no premiums; the walk
        // goes on.
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(letta, nc.data(), 1, 0) == 0)
            s->azienda += pds::dec(nc.data(), ab::AB_NC_PREMIO_FONDO_PRVPRE) +
                          pds::dec(nc.data(), ab::AB_NC_PREMIO_FONDO_PRVBEN);
    }
    s->dipendente += pds::dec(letta, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE) +
                     pds::dec(letta, bu::BU_FP_RETRIBUZIONE_UTILE_TFR) +
                     pds::dec(letta, bu::BU_FONDO_DIPENDENTE);
    char totale[7], parziale[7], cotfrm[7];
    fnTotaliContributiPrevidenzaComplementare(s->ctx, letta, totale, parziale, cotfrm, 1);
    s->causali += leggi(totale);
    s->causaliDipendente += leggi(parziale);
    char secondo[7];
    // Mode 1 takes the items from the saved record of the payslip just read. Mode 0 would add the
    // current payslip's rows once for each payslip walked.
    sbTotaliCausaliSecondoFondo(s->ctx, letta, secondo, 1);
    s->secondoFondo += leggi(secondo);
    return 1;
}

// The year's amounts already on the numeric card count, except on the December payslip that
// makes the year's adjustment itself.
bool conImportiScheda(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* ditta = ctx->recordDitta;
    // With this option on, the company's adjustment month is not looked at; the adjustment letter
    // and the termination flag decide instead.
    const bool opzione = pds::lettera(ditta, dt::DT_CONGUAGLIO_AGGIUNTIVE) == 'S';
    if (pds::intero(busta, bu::BU_MESE) != 12) return true;
    if (!opzione && pds::intero(ditta, dt::DT_MESE_CONGUAGLIO) != 11) return true;
    if (pds::lettera(busta, bu::BU_GENERE) == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'T')
        return true;
    // The linked payslips are looked up only on a termination adjustment with the option on,
    // thanks to the short-circuit; a result of 0 keeps the card's amounts in the total.
    if (opzione && (pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2) == '3' ||
                    (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' &&
                     fnLeggiBusteCollegateConguaglio(ctx) == 0)))
        return true;
    return false;
}

// Describes a field to the calculation log by its offset, so the log call must also be given the
// record that holds the field.
LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}

}  // namespace

// Looks up which fund an item is paid into, given the payslip's fund and section. Returns the
// mapped fund code, 0 when there is no record and -1 when the archive cannot be opened. `chiave`
// must be a buffer laid out as a fund record: the two codes are written into its fields, and it is
// left untouched when nothing is found.
int fnChiaveFondoCausale(int fondo, int sezione, int causale, char* chiave) {
    isam::ArchivioAperto foncau(ARCHIVIO_FONCAU, 'r', 'm');
    if (!foncau) return -1;
    std::vector<char> r(static_cast<std::size_t>(foncau.lunghezzaRecord()), '\0');
    // All four key fields must be set before the exact read, which uses this same buffer for the
    // key and for the record found.
    pds::setLettera(r.data(), fc::FC_TIPO, 'A');
    pds::setIntero(r.data(), fc::FC_FONDO, fondo);
    pds::setIntero(r.data(), fc::FC_SOTTOCODICE, sezione);
    pds::setIntero(r.data(), fc::FC_CAUSALE, causale);
    if (foncau.leggiEsatto(r) != 0) return 0;
    pds::setIntero(chiave, fo::FO_CODICE, pds::intero(r.data(), fc::FC_FONDO_MAPPATO));
    pds::setIntero(chiave, fo::FO_SOTTOCODICE, pds::intero(r.data(), fc::FC_SOTTOCODICE_MAPPATO));
    return pds::intero(r.data(), fc::FC_FONDO_MAPPATO);
}

// Sums the exempt amounts of second-fund items, with mode 0 for the context's rows and any other
// mode for the saved item record of `busta`. `importo` is always written, with zero when the
// payslip has no fund or the saved record cannot be read.
void sbTotaliCausaliSecondoFondo(CalcoloBustaContext* ctx, const char* busta, char* importo,
                                 int modo) {
    Dec totale;
    const int fondo = pds::intero(busta, bu::BU_CODICE_FONDO);
    const int sezione = pds::intero(busta, bu::BU_SOTTOCODICE_FONDO);
    if (fondo != 0 && sezione != 0) {
        if (modo == 0) {
            for (int i = 0; i < riga_causale::NUMERO_RIGHE; ++i) {
                const char* r = ctx->righeCausali[i];
                const int codice = leggiParola(r, rcb::RCB_CODICE);
                // Rows are packed from the top, so the first one without a positive code ends the
                // list.
                if (codice < 1) break;
                totale +=
                    importoSecondoFondo(fondo, sezione, codice, pds::dec(r, rcb::RCB_IMPORTO));
            }
        } else {
            std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
            if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) == 0) {
                for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
                    const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
                    if (codice == 0) break;
                    totale += importoSecondoFondo(fondo, sezione, codice,
                                                  pds::dec(causali.data(), cb::CB_IMPORTO, i));
                }
            }
        }
    }
    totale.salva(importo, 7);
}

// Raises `limite`, which is both input and output, first for the first-employment deduction and
// then for productivity pay. It returns 0 in all cases.
int sbDeduzionePrimaOccupazione(CalcoloBustaContext* ctx, char* limite) {
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    // An adjustment made in January or February belongs to the year before: a January 2024 payslip
    // of a company adjusting in month 1 reads the 2023 data, unless it is a termination
    // adjustment. Adjustment type 5 goes back a year in any month.
    const bool annoPrecedente = ((mese == 1 || mese == 2) &&
                                 mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO) &&
                                 pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') ||
                                ctx->tipoConguaglio == 5;
    const int anno = pds::intero(busta, bu::BU_ANNO) - (annoPrecedente ? 1 : 0);
    Dec l = leggi(limite);
    std::vector<char> sd(DIMENSIONE_RECORD, '\0');
    // Without supplementary data the limit stays as received, and the productivity raise is not
    // applied either.
    if (labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(
            sd.data(), anno, pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO), 1, 1) != 0)
        return 0;
    const int primo = pds::intero(sd.data(), da::DA_ANNO_PRIMA_OCCUPAZIONE);
    const int annoDati = pds::intero(sd.data(), da::DA_ANNO);
    // The test uses the year held in the record read, not the one computed above. The first year
    // itself counts, and a zero first year means no deduction.
    if (primo != 0 && annoDati >= primo && annoDati <= primo + ANNI_PRIMA_OCCUPAZIONE)
        l += std::min(pds::dec(sd.data(), da::DA_DEDUZIONE_PRIMA_OCCUPAZIONE),
                      massimoPrimaOccupazione());
    // The raise for productivity pay paid into the fund.
    char base[7];
    // The limit raised so far is handed over in its own buffer and reaches `limite` only through
    // the next call, so the two steps cannot be swapped.
    l.salva(base, 7);
    fnLimiteProduttivita(ctx, busta, 1, base, limite);
    return 0;
}

// Returns 1 when the payslips cannot be read or the limit cannot be raised, otherwise 0. The
// amount to be taxed is left in `altriDati`, and the payslip's IRPEF base is involved only when
// there is an excess.
int fnContributiFondoPensioneAnno(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    // Cleared before any test, so each early return leaves zero and not the result of a previous
    // calculation.
    pds::setDec(altriDati, ab::AB_CONTRIBUTI_ASSOGGETTATI, Dec{});
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    if (!leggiFondo(pds::intero(a, dip::DIP_CODICE_FONDO),
                    pds::intero(a, dip::DIP_SOTTOCODICE_FONDO), fondo.data()) ||
        pds::lettera(fondo.data(), fo::FO_FUORI_DEDUZIONE) == 'T')
        return 0;
    std::vector<char> scheda(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(),
                                                        pds::intero(a, dip::DIP_ANNO),
                                                        pds::intero(a, dip::DIP_NUMERO), 1, 1) != 0)
        return 0;
    // The year's earlier payslips not yet on the numeric card.
    SommeAnno s{ctx, {}, {}, {}, {}, {}};
    if (labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0,
            pds::intero(busta, bu::BU_MESE), ' ', 0, 0, sommaBustaAnno, &s) < 0) {
        sbErroreAperturaArchivio("buste", isam::get_iserrno());
        return 1;
    }
    // This payslip's contributions.
    const bool conAzienda = pds::lettera(fondo.data(), fo::FO_AZIENDA_DEDUCIBILE) == 'S';
    char totale[7], parziale[7], cotfrm[7];
    fnTotaliContributiPrevidenzaComplementare(ctx, busta, totale, parziale, cotfrm, 0);
    Dec t = pds::dec(busta, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE) +
            pds::dec(busta, bu::BU_FP_RETRIBUZIONE_UTILE_TFR) +
            pds::dec(busta, bu::BU_FONDO_DIPENDENTE);
    t += conAzienda
             ? pds::dec(busta, bu::BU_FONDO) + pds::dec(busta, bu::BU_FONDO_2) + leggi(totale)
             : leggi(parziale);
    const char* nc = ctx->datiNuovoConguaglio;
    if (pds::intero(busta, bu::BU_ANNO) >= ANNO_PREMI_FONDO)
        t += pds::dec(nc, ab::AB_NC_PREMIO_FONDO_PRVPRE) +
             pds::dec(nc, ab::AB_NC_PREMIO_FONDO_PRVBEN);
    char secondo[7];
    sbTotaliCausaliSecondoFondo(ctx, busta, secondo, 0);
    t += leggi(secondo);
    // The year's.
    Dec u = conAzienda ? s.azienda + s.dipendente + s.causali : s.dipendente + s.causaliDipendente;
    u += s.secondoFondo;
    if (conImportiScheda(ctx))
        u += pds::dec(scheda.data(), nu::NU_FONDI_PENSIONE_1504) +
             pds::dec(scheda.data(), nu::NU_FONDI_PENSIONE_1669);
    // From here `u` includes the current payslip, while `t` remains its share alone; the cap
    // further down needs both.
    u += t;
    // Within the limit nothing returns to the base; the limit's raises are asked only beyond it.
    char limite[7];
    // Worked on as a copy, because the raises below overwrite it and the context's limit must stay
    // as it is.
    std::memcpy(limite, ctx->fiscali.ulterioriDetrazioni[1], 7);
    if (u <= leggi(limite)) return 0;
    if (sbDeduzionePrimaOccupazione(ctx, limite) != 0) return 1;
    const Dec l = leggi(limite);
    if (u <= l) return 0;
    // The excess is capped at this payslip's own contributions. With a limit of 5000, 4800 already
    // paid and 500 now, 300 is taxed; with 5200 already paid the excess is 700, but 500 is taxed,
    // as the rest comes from earlier payslips.
    pds::setDec(altriDati, ab::AB_CONTRIBUTI_ASSOGGETTATI, std::min(u - l, t));
    // The operands are passed as record and offset, so the excess must already be stored in
    // `altriDati` when this runs.
    piu_dec_log(ctx, CAMPO_LOG_IRPEF, "", busta, campoLog(bu::BU_IMPONIBILE_IRPEF), altriDati,
                campoLog(ab::AB_CONTRIBUTI_ASSOGGETTATI), busta, campoLog(bu::BU_IMPONIBILE_IRPEF));
    return 0;
}

namespace {

// What the minimum's walk over the month's earlier payslips needs and sums.
struct SommaMinimo {
    bool aliquotaPropria;  // the minimum's own rate: base x rate instead of the share
    // Pointers to the field descriptors of fund 1 or fund 2, chosen once by the caller so that the
    // callback need not know which fund it is adding.
    const pds::Campo* quota;
    const pds::Campo* base;
    Dec aliquota;
    Dec totale;
};

// Amount of the saved payslip's COAGFO item without its sign; zero when the item record cannot be
// read.
Dec importoCoagfo(const char* busta) {
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return {};
    char importo[7] = {};
    labor::files::fnLAVLeggiImportoCausaleW32(causali.data(), importo, "COAGFO", 0);
    return assoluto(leggi(importo));
}

Dec percentoMinimo(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}

// The months of the year in the fund up to the payslip's: from the fund start date (else the
// hiring date), a start after the 15th not counting its month, an end before the 15th (or on
// the 15th or later with a timetable resumption) not counting its. Below 1: none.
int mesiMinimo(const char* anagrafica, const char* busta, bool ripresa) {
    // For a September payslip, a start on 15 March of the same year gives 9 - 3 + 1 = 7 months and
    // a start on 16 March gives 6. A start in an earlier year gives the full 9.
    int32_t inizio = pds::data(anagrafica, dip::DIP_DATA_INGRESSO_FONDO);
    if (inizio == 0) inizio = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
    const core::DataCivile d = core::dataDaNumero(inizio);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (d.anno > anno) return 0;
    int m = mese;
    if (d.anno == anno) {
        if (d.mese > mese) return 0;
        // Can come to 0, as with a start on 20 September on the September payslip; the caller then
        // stops.
        m = mese - d.mese + 1 - (d.giorno > 15 ? 1 : 0);
    }
    const int32_t fine = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    if (fine != 0) {
        const int giorno = core::dataDaNumero(fine).giorno;
        if (giorno < 15 || ripresa) --m;
    }
    return m;
}

}  // namespace

// The COAGFO item is added in both cases, because it is a contribution on top of the share or of
// the base times the rate.
int fnSommaContributoMinimoBusta(char* busta, void* dati) {
    auto* s = static_cast<SommaMinimo*>(dati);
    s->totale += s->aliquotaPropria ? percentoMinimo(pds::dec(busta, *s->base), s->aliquota)
                                    : pds::dec(busta, *s->quota);
    s->totale += importoCoagfo(busta);
    return 1;
}

void sbContributoMinimoAnnuoFondo(CalcoloBustaContext* ctx, const char* ditta,
                                  const char* anagrafica, const char* busta) {
    // Applies to payslips of kind 'B' for employees flagged for the minimum; the others leave
    // before any archive is read.
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' ||
        pds::lettera(anagrafica, dip::DIP_MINIMO_FONDO) != 'S')
        return;
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    if (!leggiFondo(pds::intero(busta, bu::BU_CODICE_FONDO),
                    pds::intero(busta, bu::BU_SOTTOCODICE_FONDO), fondo.data()))
        return;
    const char* f = fondo.data();
    // Fund 1's minimum takes precedence: when both are set, fund 2's is ignored. This choice
    // drives every figure picked below, so share, base, rate and minimum all belong to the same
    // fund.
    const bool primo = !pds::dec(f, fo::FO_MINIMO_ANNUO_1).zero();
    if (!primo && pds::dec(f, fo::FO_MINIMO_ANNUO_2).zero()) return;
    const int annoScheda = pds::intero(anagrafica, dip::DIP_ANNO);
    const int numero = pds::intero(anagrafica, dip::DIP_NUMERO);
    std::vector<char> scheda(DIMENSIONE_RECORD, '\0'), supplementari(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), annoScheda, numero, 1, 1) !=
            0 ||
        labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari.data(), annoScheda,
                                                                 numero, 1, 1) != 0)
        return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    bool ripresa = false;
    // The resumption is looked up only with this company option; otherwise an end date on the 15th
    // or later keeps its month.
    if (pds::lettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S') {
        std::vector<char> r(DIMENSIONE_RECORD, '\0');
        fnLeggiRipres(pds::intero(busta, bu::BU_DIPENDENTE), anno, mese, r.data());
        ripresa = pds::data(r.data(), pds::ripres::RP_DATA_358) != 0;
    }
    // Fund 1's figures, or fund 2's.
    const Dec totaleAzienda =
        pds::dec(scheda.data(), primo ? nu::NU_AZIENDA_FONDO_1 : nu::NU_AZIENDA_FONDO_2);
    const Dec baseScheda =
        pds::dec(scheda.data(), primo ? nu::NU_IMPONIBILE_FONDO_1 : nu::NU_PROGRESSIVI[0]);
    SommaMinimo s;
    s.quota = primo ? &bu::BU_FONDO : &bu::BU_FONDO_2;
    s.base = primo ? &bu::BU_IMPONIBILE_FONDO_MESE : &bu::BU_IMPONIBILE_TFR_MESE;
    s.aliquota = pds::dec(f, primo ? fo::FO_ALIQUOTA_MINIMO_1 : fo::FO_ALIQUOTA_MINIMO_2);
    const Dec percentuale = pds::dec(f, primo ? fo::FO_AZIENDA_FONDO_1 : fo::FO_AZIENDA_FONDO_2);
    // The minimum's own rate matters only when it is set and differs from the fund's company rate.
    // With 2 against 1.5 the contribution is recomputed as base x 2 / 100; with 1.5 on both sides
    // the shares already calculated are used.
    s.aliquotaPropria = !s.aliquota.zero() && s.aliquota != percentuale;
    const Dec proprio = pds::dec(supplementari.data(), da::DA_CONTRIBUTO_MINIMO_FONDO);
    // Earlier months come from the card, the current payslip from its own fields; the employee's
    // supplementary amount is added in both cases.
    Dec c = s.aliquotaPropria
                ? percentoMinimo(baseScheda + pds::dec(busta, *s.base), s.aliquota) + proprio
                : totaleAzienda + proprio + pds::dec(busta, *s.quota);
    for (int i = 0; i < riga_causale::NUMERO_RIGHE; ++i) {
        const char* r = ctx->righeCausali[i];
        if (leggiParola(r, rcb::RCB_CODICE) == 0) break;
        if (pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) == "COAGFO")
            c += assoluto(pds::dec(r, rcb::RCB_IMPORTO));
    }
    // Limited to the payslip's own month, since the card supplies the earlier ones.
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1, mese,
        pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
        fnSommaContributoMinimoBusta, &s);
    c += s.totale;
    const int mesi = mesiMinimo(anagrafica, busta, ripresa);
    // With no month in the fund there is nothing to compare, and the COMIAN row is neither set nor
    // removed.
    if (mesi <= 0) return;
    const Dec minimo = pds::dec(f, primo ? fo::FO_MINIMO_ANNUO_1 : fo::FO_MINIMO_ANNUO_2);
    // The minimum is due in twelfths: 240 a year over 6 months asks for 120. With 100 contributed,
    // `c` becomes -20 and a row of 20 is set.
    c -= Dec::dividi(minimo, Dec::daIntero(12)) * Dec::daIntero(mesi);
    if (c < Dec{}) {
        // A negative `c` is the shortfall, so its sign is turned to give the row a positive
        // amount.
        char importo[7];
        (-c).salva(importo, 7);
        fnImpostaRigaPersonalizzazioneImporto(ctx, "COMIAN", 'C', importo);
    } else {
        // Once the minimum is reached, a row left by an earlier calculation of the same payslip
        // has to go, or it would still be charged.
        sbEliminaRighePersonalizzazione(ctx, "COMIAN");
    }
}

}  // namespace kal::payslip
