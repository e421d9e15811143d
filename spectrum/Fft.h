#pragma once

// Forward discrete Fourier transforms in place, with a positive exponent and no scaling. Both work
// on arrays indexed from 1: the values are data[1], data[2], ...; data[0] is never touched, so a
// caller passes the array itself, not a pointer before it.

// Transforms the n real values data[1..n] (n a power of two) into their packed spectrum:
// data[1] = H(0), data[2] = H(n/2), and data[2k+1], data[2k+2] = Re, Im H(k) for 0 < k < n/2.
// Other sizes (0, 1 or not a power of two) leave the data as it is.
void RealFft(double* data, unsigned n);

// Transforms the nn complex values stored as pairs (data[2j+1], data[2j+2]) into
// C(k) = sum over j of c(j) exp(+2 pi i jk / nn), stored the same way. nn must be a power of two;
// other sizes, and 0 and 1, leave the data as it is.
void ComplexFft(double* data, unsigned nn);
