/*
 * Opens a stored payslip: loads its header and marks into the context, then reloads the stored
 * figures or computes them again. fnApriBusta sets the order of the steps and
 * fnRicalcolaBustaAperta does the figures, up to twice in one opening. The context's
 * flagVariazione adds the TEMP and variation copies and leaves out the leave ledger. The payslip
 * record is changed in place, so a later step sees what an earlier one wrote.
 */
#include "payslip_engine/interfaccia/apertura_busta.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/cig/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/copia_variazione.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/residui_rimborsi_730.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"
#include "payslip_engine/fondi/tabelle_base.hpp"
#include "payslip_engine/imposta/compagni_busta.hpp"
#include "payslip_engine/imposta/totali_busta.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/ricalcolo_completo.hpp"
#include "payslip_engine/interfaccia/testata_busta.hpp"
#include "payslip_engine/mensilita_tfr/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "payslip_engine/testata/buste_collegate_conguaglio.hpp"
#include "payslip_engine/testata/fiscali_periodo.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace dp = pds::dip;
namespace dt = pds::ditte;
using core::Dec;

// Reads up to the first zero byte or the full size of the field, so the field need not end in a
// zero. The view points into the context and is valid only while the context lives.
std::string_view tipoOperazione(const CalcoloBustaContext* ctx) {
    return {ctx->tipoOperazione, strnlen(ctx->tipoOperazione, sizeof ctx->tipoOperazione)};
}

// One work archive whose payslip records the opening carries into a fresh TEMP copy.
struct ArchivioLavoro {
    // The path routines take the company, with 0 standing for TEMP, and a buffer of
    // LUNGHEZZA_PERCORSO; an answer above zero means the path was written.
    int (*percorso)(int, char*);
    int (*crea)(const char*);
    int (*copia)(const char*, const char*, const char*);
};

// Resolves both paths before creating anything, so an archive whose path fails is skipped whole
// and the opening goes on with the next. The creation comes first because the copy needs the TEMP
// archive as its destination.
void portaInTemp(const ArchivioLavoro& a, int ditta, const char* busta) {
    char proprio[LUNGHEZZA_PERCORSO];
    char temp[LUNGHEZZA_PERCORSO];
    if (a.percorso(ditta, proprio) <= 0 || a.percorso(0, temp) <= 0) return;
    a.crea(temp);
    a.copia(proprio, temp, busta);
}

// The building sites, only where their management is active for the payslip's year and the
// payslip has no site of its own.
void portaCantieriInTemp(const char* busta, int ditta) {
    if (GestioneCantieri_fnIsGestioneAttivataW32(pds::intero(busta, bu::BU_ANNO)) == 0 ||
        pds::intero(busta, bu::BU_CENTRO_COSTO) != 0)
        return;
    char proprio[LUNGHEZZA_PERCORSO];
    char temp[LUNGHEZZA_PERCORSO];
    if (GestioneCantieri_fnSetPathArcW32(ditta, proprio) <= 0 ||
        GestioneCantieri_fnSetPathArcW32(0, temp) <= 0)
        return;
    // Done here and not through portaInTemp, because this copy routine takes four more arguments
    // than ArchivioLavoro allows.
    GestioneCantieri_fnCreaFileTempW32(temp);
    GestioneCantieri_fnCopiaRecordDaBustaW32(proprio, temp, busta, 'B', 1, 1, 0);
}

// The TEMP copies of the payslip's work archives for a variation, the sickness copy created
// empty, the workforce-threshold detail of an earlier run removed. 0 done, 1 stopped.
int preparaArchiviVariazione(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const int ditta = pds::intero(ctx->recordDitta, dt::DT_DITTA);
    portaInTemp({fnPathArchivioEvCigBs, fnCreaArchivioEvCigBs, fnCopiaRecordEvCigBs}, ditta, busta);
    portaInTemp({fnPathArchivioBusAnfp, fnCreaArchivioBusAnfp, fnCopiaRecordBusAnfp}, ditta, busta);
    portaCantieriInTemp(busta, ditta);
    portaInTemp({fnNuovaCig_SetPathArc, fnCreaArchivioCigsol, fnCopiaRecordCigsolBusta}, ditta,
                busta);
    portaInTemp({fnPathArchivioBusCausa, fnCreaArchivioBusCausa, fnCopiaRecordBusCausa}, ditta,
                busta);
    portaInTemp({fnPathArchivioBusRes30, fnCreaArchivioBusRes30, fnCopiaRecordBusCausa}, ditta,
                busta);
    char temp[LUNGHEZZA_PERCORSO];
    if (fnPathArchivioBusMalat(0, temp) > 0) fnCreaArchivioBusMalat(temp);
    const std::string reqdim = env::KalGetEnv32("HOME") + "/reqdim";
    sbCancellaFileTemp(reqdim.c_str());
    return 0;
}

// The adjustment marks of the payslip into the context.
void prendiSegniConguaglio(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    ctx->segnoConguaglioFiscale = pds::lettera(busta, bu::BU_CONTRIBUTIVA);
    ctx->segnoConguaglioPrevidenziale = pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2);
    // The third mark is set here but not cleared, so it relies on sbAzzeraStatoAperturaBusta
    // having blanked it. An 'A'/'T' payslip with fiscal mark 'C' gets 'S' in month 12; the same
    // payslip in month 11 keeps the blank.
    if (pds::lettera(busta, bu::BU_GENERE) == 'A' &&
        pds::lettera(busta, bu::BU_SOTTOGENERE) == 'T' && ctx->segnoConguaglioFiscale == 'C' &&
        pds::intero(busta, bu::BU_MESE) == 12)
        ctx->terzoSegnoConguaglio = 'S';
}

// The header of the payslip loaded into the context, with its adjustment kind and marks.
void caricaTestata(CalcoloBustaContext* ctx) {
    ctx->tipoConguaglio = pds::intero(ctx->recordBusta, bu::BU_TIPO_CONGUAGLIO);
    // The year comes from the module's shared values and not from the record, so annoBusta has to
    // be set before an opening.
    fnCaricaTestataBusta(ctx, ctx->altriDatiBusta, valoriModulo().annoBusta, 1);
    prendiSegniConguaglio(ctx);
}

// Raises the flag and does not lower it: with any other letter the context keeps the value it had,
// so repeated calls on the same record give the same result as one.
void prendiStatoBusta(CalcoloBustaContext* ctx) {
    if (pds::lettera(ctx->recordBusta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S')
        ctx->cessazioneConPresenze = 1;
}

}  // namespace

// Must run before caricaTestata, which puts the payslip's own marks over these blanks. The amount
// goes through Dec so that its 7 bytes hold a proper decimal zero.
int sbAzzeraStatoAperturaBusta(CalcoloBustaContext* ctx) {
    ctx->segnoConguaglioFiscale = ' ';
    ctx->segnoConguaglioPrevidenziale = ' ';
    ctx->terzoSegnoConguaglio = ' ';
    Dec{}.salva(ctx->importoConguaglio, 7);
    return 0;
}

void sbAzzeraContatoriApertura(CalcoloBustaContext* ctx) {
    ctx->apertura.centriDiCosto = pds::intero(ctx->recordDitta, dt::DT_CENTRI_DI_COSTO);
    ctx->apertura.contatoriApertura[0] = 0;
    ctx->apertura.contatoriApertura[1] = 0;
}

// Works on the context's record in place: the refund split, the period's tax tables, then the full
// computation or the reload, and last the steps common to both. A 1 comes only from the full
// computation, and by then the refund split is already written to the record.
int fnRicalcolaBustaAperta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                           char* datiBusteCE) {
    char* busta = ctx->recordBusta;
    // Refund items of tax assistance carried on the payslip: the part already paid is split out.
    if (pds::lettera(busta, bu::BU_RIMBORSI_ASSISTENZA) == 'S' &&
        pds::dec(busta, bu::BU_SALDO_CONGUAGLIO) > Dec{}) {
        // With a balance of 500 and 200 carried, BU_1560 becomes 300 and BU_1132 becomes 500 - 300
        // = 200. The second assignment reads the first one's result, so their order matters; a
        // zero or negative balance leaves both fields as they were.
        pds::setDec(
            busta, bu::BU_1560,
            pds::dec(busta, bu::BU_SALDO_CONGUAGLIO) - pds::dec(busta, bu::BU_CONGUAGLIO_PORTATO));
        pds::setDec(busta, bu::BU_1132,
                    pds::dec(busta, bu::BU_SALDO_CONGUAGLIO) - pds::dec(busta, bu::BU_1560));
    }
    sbCaricaTabelleFiscaliPeriodo(ctx, altriDati);
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'S') ctx->modoCalcolo = 1;
    // The payslip's own 'S' flag is required even when modoCalcolo is already 1, as it is in
    // fnApriBusta's second pass. A variation, a payslip already updated or one with tax-assistance
    // refunds takes the reload instead.
    const bool ricalcolo = ctx->modoCalcolo == 1 && fnIsBustaAggiornata(busta) == 0 &&
                           ctx->flagVariazione == 0 &&
                           pds::lettera(busta, bu::BU_RIMBORSI_ASSISTENZA) != 'S' &&
                           pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'S';
    if (ricalcolo) {
        // The payslip is computed again in full from the header it stored.
        if (fnRicalcoloCompletoBustaAperta(ctx, altriDati, datiSBuste, datiBusteCE) != 0) return 1;
    } else {
        // The stored values reloaded: the header rates, the companions and the rows.
        TabellePeriodo& t = ctx->tabelle;
        // The rates saved on the payslip go over those in the tables as raw 7-byte fields, with no
        // conversion. A qualification code starting with 'A' fills category row 1, any other fills
        // row 0.
        std::memcpy(t.aliquoteCategorie[t.codiceRetribuzioneQualifica[0] == 'A' ? 1 : 0],
                    pds::posto(busta, bu::BU_ALIQUOTA), 7);
        std::memcpy(t.aliquotaQualifica, pds::posto(busta, bu::BU_ALIQUOTA_2), 7);
        std::memcpy(t.aliquotaSgravio[0], pds::posto(busta, bu::BU_ALIQUOTA_SGRAVIO), 7);
        fnCaricaDatiCompagniBusta(ctx, altriDati, 1);
        pds::setDec(busta, bu::BU_TOTALE_IMPORTI_CIG,
                    pds::dec(busta, bu::BU_IMPORTO_CIG) + pds::dec(busta, bu::BU_IMPORTO_CIG_2));
        Dec ritenute{};
        // Stops at the field's own number of repetitions or at 10, whichever is lower, so it
        // cannot read past the field.
        for (int i = 0; i < ab::AB_CONTRIBUTI_ENTI_1.ripetizioni && i < 10; ++i)
            ritenute = ritenute + pds::dec(altriDati, ab::AB_CONTRIBUTI_ENTI_1, i);
        pds::setDec(busta, bu::BU_RITENUTE_ALTRI_ENTI, ritenute);
    }

    if (ctx->flagVariazione == 0) sbTotaliCausaliSospese(ctx);
    prendiStatoBusta(ctx);
    // A payslip that refunded tax-assistance credits gives them back to their residuals: the
    // credits stand again as they were before the payslip, for its recalculation to refund.
    if (pds::lettera(busta, bu::BU_RIMBORSI_ASSISTENZA) == 'S' ||
        pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA_2) == 'S') {
        sbTotaliRimborsi730BustaAperta(ctx, altriDati);
        fnCaricaTabelleBase(ctx, altriDati);
    }
    if (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' &&
        pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0 &&
        pds::lettera(busta, bu::BU_CONTRIBUTIVA) == 'C')
        sbInserisciCausaleRICODE(ctx, busta);
    return 0;
}

namespace {

// A payslip opened for a change keeps the figures of its wage-supplement reference pay worked out
// again (the proportioning's divisor and multiplier, the fixed pay, the rows counted, the building
// fund's shares, the pay increases and the rest days' value); the reference pay itself stays.
void sbRiferimentoCigBustaVariata(CalcoloBustaContext* ctx) {
    namespace ab = pds::abuste;
    // The recalculation is given a private copy of the slot. If it fails, nothing is carried back;
    // if it succeeds, only the fields listed below are, and whatever else it wrote in the copy is
    // dropped.
    std::vector<char> copia(ctx->datiNuovoConguaglio,
                            ctx->datiNuovoConguaglio + host::DIMENSIONE_SLOT);
    if (sbRicalcolaRetribuzioneRiferimentoCig(ctx, ctx->recordDitta, ctx->anagraficaDipendente,
                                              ctx->recordBusta, copia.data()) != 0)
        return;
    for (const pds::Campo* c :
         {&ab::AB_NC_DIVISORE_RIPROPORZIONE, &ab::AB_NC_MOLTIPLICATORE_RIPROPORZIONE,
          &ab::AB_NC_RETRIBUZIONE_FISSA_CIG, &ab::AB_NC_VOCI_POSITIVE_CIG,
          &ab::AB_NC_VOCI_NEGATIVE_CIG, &ab::AB_NC_IMPORTO_1539, &ab::AB_NC_VALORE_RIPOSI})
        pds::copia(ctx->datiNuovoConguaglio, copia.data(), *c);
    for (int k = 0; k < ab::AB_NC_RIFERIMENTO_CIG_ALTRI.ripetizioni; ++k)
        pds::copia(ctx->datiNuovoConguaglio, copia.data(), ab::AB_NC_RIFERIMENTO_CIG_ALTRI, k);
}

}  // namespace

// A historicised payslip leaves with 0 right after its header, so its figures do not go through
// fnRicalcolaBustaAperta and the leave ledger is not touched. For the others the figures may be
// worked out twice, the second time with modoCalcolo at 1 and the header loaded again.
int fnApriBusta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    sbAzzeraContatoriApertura(ctx);
    if (ctx->flagVariazione != 0) {
        fnCreaArchivioVarbu();
        if (preparaArchiviVariazione(ctx) != 0) return 1;
    }
    sbAzzeraStatoAperturaBusta(ctx);
    if (pds::lettera(busta, bu::BU_GENERE) == 'B') fnLeggiBusteCollegateConguaglio(ctx);
    caricaTestata(ctx);

    if (pds::lettera(busta, bu::BU_STORICIZZATA) == '1') {
        fnMessaggioBusta(14, 17, 13, 12, "La Busta selezionata risulta storicizzata.");
        if (ctx->flagVariazione != 0) sbRiferimentoCigBustaVariata(ctx);
        return 0;
    }
    prendiStatoBusta(ctx);
    // Copied before fnRicalcolaBustaAperta writes into the same record, so that the variation
    // archive does not receive recalculated figures. The calculation log is backed up only when
    // the copy answers 0.
    if (ctx->flagVariazione != 0 && fnSalvaCopiaBustaVarbu(ctx, busta) == 0)
        calclog::backup_db_log(fnLogCalcoliContesto(ctx), busta, 0);

    const std::string_view tipo = tipoOperazione(ctx);
    // BIMVM and BIMVI replace only this first pass; the block further down does not exclude them,
    // so they still reach fnRicalcolaBustaAperta there.
    if (tipo == "BIMVM" || tipo == "BIMVI") {
        fnRicaricaBustaProspetto(ctx, ctx->altriDatiBusta, 0);
    } else if (fnRicalcolaBustaAperta(ctx, ctx->altriDatiBusta, ctx->datiSBuste,
                                      ctx->datiBusteCE) != 0) {
        return 1;
    }

    if (ctx->flagVariazione == 0) {
        // The ledger movements of the stored payslip go and its rows are charged again.
        for (char tipoFeper : {'F', 'P', 'A'})
            fnCancellaMovimentiFeper(ctx->recordDitta, busta, tipoFeper, '8', -1);
        // Passes every row index without testing here whether the row is filled. In a variation
        // neither the deletion nor this charge runs.
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            fnScaricaAssenzeGoduteFeper(ctx, busta, ctx->recordDitta, ctx->anagraficaDipendente, n);
    }

    // Unless the host asked for the opening alone, the payslip is processed again as stored.
    if (tipo != "   ") {
        ctx->modoCalcolo = 1;
        DatiBustaContesto& d = ctx->datiBusta;
        d.letteraOpzione = pds::lettera(busta, bu::BU_SOTTOGENERE);
        // The 20 bytes copied need not contain a terminator, hence the zero put at index 20;
        // testo13 must hold at least 21 characters.
        std::memcpy(d.testo13, pds::posto(busta, bu::BU_DESCRIZIONE), 20);
        d.testo13[20] = '\0';
        std::memcpy(d.data33, pds::posto(busta, bu::BU_DATA), 4);
        pds::setIntero(busta, bu::BU_DIPENDENTE,
                       pds::intero(ctx->anagraficaDipendente, dp::DIP_NUMERO));
        if (pds::lettera(busta, bu::BU_GENERE) == 'B') fnLeggiBusteCollegateConguaglio(ctx);
        caricaTestata(ctx);
        prendiStatoBusta(ctx);
        fnRileggiVarbu(ctx, 1);
        if (fnRicalcolaBustaAperta(ctx, ctx->altriDatiBusta, ctx->datiSBuste, ctx->datiBusteCE) !=
            0)
            return 1;
    }
    // Placed after both passes, so the figures are worked out from the record as the last pass
    // left it.
    if (ctx->flagVariazione != 0) sbRiferimentoCigBustaVariata(ctx);
    return 0;
}

}  // namespace kal::payslip
