//! quorbet's benchmarks are this crate's examples, run by `scripts/bench.sh` and
//! `scripts/bench-fdi.sh`; the library itself is empty.
