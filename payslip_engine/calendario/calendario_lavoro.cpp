#include "payslip_engine/calendario/calendario_lavoro.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_intervallo.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/calendario_nazionale.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace cal = pds::calenda;
namespace bu = pds::buste;
namespace dip = pds::dip;

constexpr int CELLE = cal::CELLE_MESE;
constexpr int LUNGHEZZA_CALENDARIO = 768;

// The cells of month m's grid (a view into the record).
char* griglia(char* record, int mese) {
    return pds::posto(record, cal::CA_GRIGLIA, mese - 1);
}
const char* griglia(const char* record, int mese) {
    return pds::posto(record, cal::CA_GRIGLIA, mese - 1);
}

// How many of the eight cells from `celle` are days: not 'N', the mark of a cell of no day.
int giorniTraOttoCelle(const char* celle) {
    std::uint64_t w;
    std::memcpy(&w, celle, sizeof w);
    w ^= 0x4E4E4E4E4E4E4E4Eull;  // a cell 'N' becomes a zero byte
    // The top bit of each byte is set exactly when the byte is not zero (no carry leaves a byte).
    const std::uint64_t sette = w & 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t alti = ((sette + 0x7F7F7F7F7F7F7F7Full) | w) & 0x8080808080808080ull;
    // One bit at most a byte: brought to the bottom of each byte and summed into the top one by
    // a multiplication (a count of bits would be a call without the processor's own).
    return static_cast<int>(((alti >> 7) * 0x0101010101010101ull) >> 56);
}

// Reads the calendar record of code and year into `record`; 0 read, else the ISAM error (-1 when
// the archive could not be opened: the open message is shown).
int leggiRecordCalendario(int codice, int anno, char* record) {
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return -1;
    }
    std::vector<char> immagine(static_cast<std::size_t>(calenda.lunghezzaRecord()), 0);
    pds::setIntero(immagine.data(), cal::CA_CODICE, codice);
    pds::setIntero(immagine.data(), cal::CA_ANNO, anno);
    const int rc = calenda.leggiEsatto(immagine);
    if (rc == 0)
        std::memcpy(record, immagine.data(),
                    std::min<std::size_t>(immagine.size(), LUNGHEZZA_CALENDARIO));
    return rc;
}

}  // namespace

int fnCreaCalendarioStandard(int anno, int tipoCalendario, int meseSanto, int giornoSanto,
                             char* record) {
    if (record == nullptr) return 1;
    // The calendar's blank layout of the payroll descriptor; the catalogue's empty calendar
    // record when the descriptor does not hold it.
    if (labor::svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus02", record, LUNGHEZZA_CALENDARIO,
                                                     34) != 0) {
        std::memset(record, 0, LUNGHEZZA_CALENDARIO);
        pds::recordVuoto(cal::tracciato, record);
    }
    labor::sbRiempiCalendarioNazionale(record, anno, tipoCalendario, meseSanto, giornoSanto);
    return 0;
}

int fnCodiceCalendarioDipendente(CalcoloBustaContext* ctx, int codice) {
    if (ctx->codiceCalendario >= 0) return ctx->codiceCalendario;
    if (ctx->gestionePresenze == 0) return codice;
    int orario = fnCodiceOrarioRipres(pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO),
                                      ctx->annoRiferimento, ctx->meseRiferimento);
    if (orario == 0) orario = codice;
    isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
    if (!orari) return codice;
    std::vector<char> record(static_cast<std::size_t>(orari.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), pds::orari::OR_TIPO, 'A');
    pds::setIntero(record.data(), pds::orari::OR_CODICE, orario);
    if (orari.leggiEsatto(record) != 0) return codice;
    return pds::intero(record.data(), pds::orari::OR_CALENDARIO);
}

int fnLeggiCalendarioAnnoMese(CalcoloBustaContext* ctx, char* record, int anno, int mese) {
    const int codice = fnCodiceCalendarioDipendente(
        ctx, pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO));
    const int rc = leggiRecordCalendario(codice, anno, record);
    if (rc < 0) return 1;
    if (rc != 0) {
        char testo[200];
        if (rc == isam::ENOREC)
            std::snprintf(testo, sizeof testo,
                          " Attenzione !! Cod.Calendario <%d> Anno <%d> non e' piu' presente in "
                          "archivio ",
                          codice, anno);
        else
            std::snprintf(testo, sizeof testo, " Errore %d in lettura archivio : %s", rc,
                          ARCHIVIO_CALENDA);
        sbErroreBusta(99, testo);
        return 1;
    }
    labor::svc5::sbSettaFestivitaSantoPatronoW32(record, ctx->recordDitta, ctx->meseRiferimento,
                                                 ctx->anagraficaDipendente, -1, -1);
    ctx->tabelle.meseVistaCalendario = mese;
    return 0;
}

int fnLeggiCalendarioAnno(CalcoloBustaContext* ctx, char* record) {
    return fnLeggiCalendarioAnnoMese(ctx, record, pds::intero(ctx->recordBusta, bu::BU_ANNO),
                                     ctx->meseRiferimento);
}

int fnTipoGiornoOrario(const CalcoloBustaContext* ctx, int giorno, char* tipo, const char* record) {
    *tipo = ' ';
    const int mese = ctx->tabelle.meseVistaCalendario;
    if (mese < 1 || mese > 12 || giorno < 1) return 0;
    const char* celle = griglia(record, mese);
    // The days are counted eight cells at a time up to the eight that hold the day asked: the
    // month's steps ask for each of its days in turn.
    int visti = 0;
    int i = 0;
    for (; i + 8 <= CELLE; i += 8) {
        const int giorni = giorniTraOttoCelle(celle + i);
        if (visti + giorni >= giorno) break;
        visti += giorni;
    }
    for (; i < CELLE; ++i) {
        if (celle[i] == 'N') continue;
        if (++visti == giorno) {
            *tipo = celle[i];
            break;
        }
    }
    return 0;
}

void sbCercaSabatoLavorativo(const CalcoloBustaContext* ctx, const char* record, int* trovato) {
    const int mese = ctx->tabelle.meseVistaCalendario;
    if (mese < 1 || mese > 12) return;
    const char* celle = griglia(record, mese);
    for (int settimana = 0; settimana < 6; ++settimana)
        if (celle[settimana * 7 + 5] == 'L') *trovato = 1;
}

int fnCalendarioHaGiorniS(CalcoloBustaContext* ctx, int codice) {
    if (ctx->calendarioConGiorniS >= 0) return ctx->calendarioConGiorniS;
    char record[LUNGHEZZA_CALENDARIO];
    const int calendario = fnCodiceCalendarioDipendente(ctx, codice);
    if (leggiRecordCalendario(calendario, pds::intero(ctx->recordBusta, bu::BU_ANNO), record) != 0)
        return 0;
    labor::svc5::sbSettaFestivitaSantoPatronoW32(record, ctx->recordDitta, ctx->meseRiferimento,
                                                 ctx->anagraficaDipendente, -1, -1);
    const char* gennaio = griglia(record, 1);
    return std::memchr(gennaio, 'S', CELLE) != nullptr ? 1 : 0;
}

int fnSettimanaDellAnno(const char* data) {
    const int32_t giorno = core::caricaInt32(data);
    const core::DataCivile d = core::dataDaNumero(giorno);
    if (d.anno == 0) return 0;
    const int32_t capodanno = core::numeroGiorno(d.anno, 1, 1);
    // Back to the Sunday on or before 1 January (weekday 7 is Sunday).
    const int32_t domenica = capodanno - core::giornoSettimana(capodanno) % 7;
    const int32_t n = giorno - domenica + 1;
    return static_cast<int>((n + 6) / 7);
}

}  // namespace kal::payslip
