#include "payslip_engine/contesto/contesto_busta.hpp"

#include <cstdio>
#include <cstring>

#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/presenze_azienda.hpp"

namespace kal::payslip {

namespace {

namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;
namespace bha = pds::busta_host_archivi;
namespace bhc = pds::busta_host_bustece;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;

constexpr const char* ARCHIVIO_DITTE = "/usr/pag/base/ditte";

// Closes the company archive on every path.
class ArchivioAperto {
  public:
    explicit ArchivioAperto(int fd) : fd_(fd) {}
    ~ArchivioAperto() {
        if (fd_ >= 0) isam::isamcl(fd_);
    }
    ArchivioAperto(const ArchivioAperto&) = delete;
    ArchivioAperto& operator=(const ArchivioAperto&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Reads the company record into the context; true when read. Failures are shown.
bool leggiDitta(CalcoloBustaContext* ctx, int azienda) {
    ArchivioAperto ditte(isam::isamoo(ARCHIVIO_DITTE, 'r', 'm'));
    char testo[160];
    if (ditte.fd() < 0) {
        std::snprintf(testo, sizeof testo,
                      "Errore <%d> in apertura archivio %s: ", isam::get_iserrno(), ARCHIVIO_DITTE);
        sbErroreBusta(99, testo);
        return false;
    }
    // A company archive of another record length (truncated, or of an older layout) would leave
    // the options past its end to whatever the buffer held: it is refused.
    const int lunghezza = isam::GetRecSize(ditte.fd());
    if (lunghezza != pds::ditte::tracciato.lunghezza) {
        std::snprintf(testo, sizeof testo, " Errore %d in lettura archivio : %s", isam::ELUNGHEZZA,
                      ARCHIVIO_DITTE);
        sbErroreBusta(99, testo);
        return false;
    }
    std::memset(ctx->recordDitta, 0, sizeof ctx->recordDitta);
    pds::setTesto(ctx->recordDitta, pds::ditte::DT_TIPO, "A");
    pds::setIntero(ctx->recordDitta, pds::ditte::DT_DITTA, azienda);
    if (isam::isamrk(ditte.fd(), ctx->recordDitta, 0) != 0) {
        const int errore = isam::get_iserrno();
        if (errore == isam::ENOREC) {
            std::snprintf(testo, sizeof testo,
                          " Attenzione !! Azienda <%d> non e' piu' presente in archivio ", azienda);
        } else {
            std::snprintf(testo, sizeof testo, " Errore %d in lettura archivio : %s", errore,
                          ARCHIVIO_DITTE);
        }
        sbErroreBusta(99, testo);
        return false;
    }
    return true;
}

}  // namespace

void sbImpostaDatiBustaContesto(CalcoloBustaContext* ctx) {
    DatiBustaContesto& d = ctx->datiBusta;
    const char* busta = ctx->recordBusta;
    for (int32_t& parola : d.paroleIntestazione)
        parola = -1;
    d.segnoPeriodoRetribuito = *pds::posto(busta, bu::BU_LETTERA_EVENTO);
    std::memcpy(d.inizioPeriodoRetribuito, pds::posto(busta, bu::BU_DATA_EVENTO), 4);
    std::memcpy(d.finePeriodoRetribuito, pds::posto(busta, bu::BU_DATA_EVENTO_2), 4);
    d.byteAnagrafica666 = *pds::posto(ctx->anagraficaDipendente, dip::DIP_FLAG_SGRAVIO);
    d.mese = pds::intero(busta, bu::BU_MESE);
    d.anno = pds::intero(busta, bu::BU_ANNO);
    d.centroCosto = pds::intero(busta, bu::BU_CENTRO_COSTO);
    d.sottoCentroCosto = pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO);
    d.tipoBusta = *pds::posto(busta, bu::BU_GENERE);
    d.letteraOpzione = *pds::posto(busta, bu::BU_SOTTOGENERE);
    d.byte121 = *pds::posto(busta, bu::BU_DOCUMENTAZIONE_ANF);
    std::memcpy(d.testo13, pds::posto(busta, bu::BU_DESCRIZIONE), bu::BU_DESCRIZIONE.lunghezza);
    d.testo13[bu::BU_DESCRIZIONE.lunghezza] = '\0';
    std::memcpy(d.data33, pds::posto(busta, bu::BU_DATA), 4);
    std::memcpy(d.oreLavorate, pds::posto(busta, bu::BU_ORE_LAVORATE), 7);
    d.intero37 = pds::intero(busta, bu::BU_GIORNI);

    // The No-Tax amount: the IRPEF base less the used No-Tax rows subject to tax code '1'.
    std::memcpy(d.importoNoTax, pds::posto(busta, bu::BU_IMPONIBILE_IRPEF), 7);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        char* riga = ctx->righeCausali[n];
        if (leggiParola(riga, rcb::RCB_CODICE) == 0) break;
        if (*pds::posto(riga, rcb::RCB_CODICE_FISCALE) != '1') continue;
        const char* p = pds::posto(riga, rcb::RCB_PERSONALIZZAZIONE);
        if (std::memcmp(p, "NOTAX", 5) != 0 && std::memcmp(p, "FNOTAX", 6) != 0) continue;
        char importo[7];
        std::memcpy(importo, pds::posto(riga, rcb::RCB_IMPORTO), 7);
        base::inverti(importo, 0, base::TIPO_DECIMALE);
        base::piu_dec(d.importoNoTax, importo, d.importoNoTax);
    }
    std::memset(d.importoLavoro, 0, sizeof d.importoLavoro);
}

void sbImpostaParametriContesto(CalcoloBustaContext* ctx, const char* hostRecord) {
    ValoriModulo& modulo = valoriModulo();
    modulo.flagValuta = leggiParola(hostRecord, bh::BH_VALUTA);
    const int modo = leggiParola(hostRecord, bh::BH_MODO);
    ctx->modoCalcolo = modo == 3 ? 2 : modo;
    ctx->fonteIntestazione = modo == 1 ? 1 : 0;
    modulo.annoBusta = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    modulo.annoPrecedente = modulo.annoBusta - 1;

    sbImpostaDatiBustaContesto(ctx);

    for (int i = 0; i < host::NUMERO_CONTATORI; ++i)
        ctx->contatori[i] = leggiParola(hostRecord, bh::BH_CONTATORI, i);
    ctx->assuntoNelPeriodo = leggiParola(hostRecord, bh::BH_ASSUNTO_NEL_PERIODO);
    ctx->interruttore = leggiParola(hostRecord, bh::BH_INTERRUTTORE);

    const char* programma = modo == 0                  ? "pagbus02"
                            : modo == 1                ? "pagbuv02"
                            : (modo == 2 || modo == 3) ? "pagcalbu"
                                                       : nullptr;
    if (programma != nullptr) std::memcpy(ctx->codiceProgramma, programma, 9);

    std::memcpy(ctx->tipoOperazione,
                pds::posto(host::operazione(hostRecord), bho::BHO_TIPO_OPERAZIONE),
                host::LUNGHEZZA_TIPO_OPERAZIONE);
    ctx->bustaDIP1 = std::memcmp(ctx->tipoOperazione, "DIP1", 4) == 0 ? 1 : 0;

    const int azienda = leggiParola(hostRecord, bh::BH_AZIENDA);
    core::componiTesto(ctx->codiceDittaTesto, sizeof ctx->codiceDittaTesto, FMT_COMPILE("{:4d}"),
                       azienda);

    ctx->tipoConguaglio = pds::intero(ctx->recordBusta, bu::BU_TIPO_CONGUAGLIO);
    // Whether the company keeps its attendance with the attendance module: its payslips then
    // take days, hours and absences from the month's sheet.
    ctx->gestionePresenze = labor::svc5::CheckModPresenze_Azi(azienda, 1);
    for (int32_t& parola : ctx->paroleLavoro)
        parola = 0;
    ctx->segnalazioni = SegnalazioniCalcolo{};
    // The warnings of the one-off indemnities of 2022 start again with every calculation.
    ctx->indennitaUnaTantum = IndennitaUnaTantumContesto{};
    // The accrual figures and the agricultural position belong to this operation's employee.
    ctx->maturazioni = MaturazioniContratto{};
    ctx->preparazioneCausali = StatoPreparazioneCausali{};
    ctx->posizioneAgricola = DatiPosizioneAgricola{};
    ctx->assistenza730 = AssistenzaFiscale730{};
    ctx->posizioneAgricola.carattere = ' ';
    std::memset(ctx->posizioneAgricola.testo, ' ', sizeof ctx->posizioneAgricola.testo);
    ctx->cessazioneConPresenze =
        *pds::posto(ctx->recordBusta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' &&
                ctx->gestionePresenze != 0
            ? 1
            : 0;
}

void sbImpostaValoriHostContesto(CalcoloBustaContext* ctx, char* hostRecord) {
    ctx->flagVariazione = leggiParola(hostRecord, bh::BH_FLAG_VARIAZIONE);
    ctx->flagHost = leggiParola(hostRecord, bh::BH_FLAG_HOST);
    ctx->recordBusta = pds::posto(hostRecord, bh::BH_SLOT_BUSTA);
    ctx->altriDatiBusta = pds::posto(hostRecord, bh::BH_SLOT_ALTRI_DATI);
    ctx->datiNuovoConguaglio =
        pds::posto(host::operazione(hostRecord), bho::BHO_SLOT_NUOVO_CONGUAGLIO);
    ctx->recordRBuste = pds::posto(host::archivi(hostRecord), bha::BHA_RBUSTE);
    ctx->datiSBuste = pds::posto(host::archivi(hostRecord), bha::BHA_SBUSTE);
    ctx->datiBusteCE = pds::posto(host::bustece(hostRecord), bhc::BHC_BUSTECE);
    ctx->segnoConguaglioFiscale =
        *pds::posto(host::operazione(hostRecord), bho::BHO_SEGNO_CONGUAGLIO_FISCALE);
    ctx->segnoConguaglioPrevidenziale =
        *pds::posto(host::operazione(hostRecord), bho::BHO_SEGNO_CONGUAGLIO_PREVIDENZIALE);
    ctx->terzoSegnoConguaglio =
        *pds::posto(host::operazione(hostRecord), bho::BHO_TERZO_SEGNO_CONGUAGLIO);
    std::memcpy(ctx->importoConguaglio,
                pds::posto(host::operazione(hostRecord), bho::BHO_IMPORTO_CONGUAGLIO), 7);
    std::memcpy(ctx->importiRiportati,
                pds::posto(host::operazione(hostRecord), bho::BHO_IMPORTI_RIPORTATI),
                sizeof ctx->importiRiportati);
    ctx->callbackHost = static_cast<uint32_t>(leggiParola(hostRecord, bh::BH_CALLBACK));
    ctx->modoHost = leggiParola(hostRecord, bh::BH_MODO);
    ctx->codiceCalendario = -1;
    ctx->calendarioConGiorniS = -1;
}

void sbImpostaPeriodoRiferimento(CalcoloBustaContext* ctx, int dittaLetta) {
    // Period of reference: the payslip's month, or the month before when the company asks for
    // it. The company bytes are tested only on a company record that was actually read.
    ctx->meseRiferimento = pds::intero(ctx->recordBusta, bu::BU_MESE);
    ctx->annoRiferimento = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    if (dittaLetta != 0 &&
        *pds::posto(ctx->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA) == 'S' &&
        *pds::posto(ctx->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'S') {
        if (--ctx->meseRiferimento < 1) {
            ctx->meseRiferimento = 12;
            --ctx->annoRiferimento;
        }
    }
}

void fnInizializzaContestoBusta(CalcoloBustaContext* ctx, char* hostRecord) {
    sbImpostaValoriHostContesto(ctx, hostRecord);
    sbImpostaPeriodoRiferimento(ctx, 0);
    sbImpostaParametriContesto(ctx, hostRecord);
    sbImpostaLogCalcoliBinding(ctx);
    ctx->paroleLavoro[0] = 0;
}

// The company read of a context built by a frame of its own.
bool fnLeggiDittaContesto(CalcoloBustaContext* ctx, int azienda) {
    return leggiDitta(ctx, azienda);
}

}  // namespace kal::payslip
