#pragma once
// Byte offsets of the payslip record (slot 1 of the host record) and of the employee master that
// the operation frame and the work archives read or write.

namespace kal::payslip::campi_busta {

inline constexpr int LETTERA = 0;     // record letter of the key
inline constexpr int ANNO = 1;        // int16
inline constexpr int DIPENDENTE = 3;  // int16
inline constexpr int MESE = 5;        // int16
inline constexpr int TIPO = 7;        // 'B' base, 'A' additional
inline constexpr int NUMERO = 8;      // int16
inline constexpr int LUNGHEZZA_CHIAVE = 10;
inline constexpr int LETTERA_OPZIONE = 12;  // kind of additional payslip
inline constexpr int TESTO_13 = 13;         // 20 characters
inline constexpr int LUNGHEZZA_TESTO_13 = 20;
inline constexpr int DATA_33 = 33;             // date
inline constexpr int INTERO_37 = 37;           // int16
inline constexpr int ORE_LAVORATE = 39;        // 7-byte decimal
inline constexpr int CENTRO_COSTO = 112;       // int16
inline constexpr int SOTTOCENTRO_COSTO = 114;  // int16
inline constexpr int BYTE_121 = 121;
inline constexpr int IMPONIBILE_IRPEF = 838;  // 7-byte decimal
inline constexpr int TIPO_CONGUAGLIO = 1457;  // int16
inline constexpr int SEGNO_PERIODO_RETRIBUITO = 1553;
inline constexpr int INIZIO_PERIODO_RETRIBUITO = 1554;  // date
inline constexpr int FINE_PERIODO_RETRIBUITO = 1568;    // date
inline constexpr int BYTE_1587 = 1587;                  // left by the end-of-apprenticeship check
inline constexpr int FLAG_MARZO_2019 = 1622;
inline constexpr int DATA_CESSAZIONE = 1765;   // date
inline constexpr int SEGNO_CESSAZIONE = 1920;  // 'S' termination
inline constexpr int BYTE_2047 = 2047;         // cleared to blank at every operation
inline constexpr int BYTE_2354 = 2354;         // cleared to blank by the new-payslip check

// Employee master.
inline constexpr int ANAGRAFICA_BYTE_666 = 666;
inline constexpr int ANAGRAFICA_CALENDARIO = 825;  // int16 calendar code

}  // namespace kal::payslip::campi_busta
