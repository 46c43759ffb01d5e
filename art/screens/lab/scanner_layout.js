// What the scanner and the pictures that the game lays on it must agree on.
export const PHOSPHOR = '#8ff0e6';

// The middles are in the screen's coordinates.
export const SCAN_GLASS = { x: 622, y: 408, width: 244, height: 208 };
export const PRINT_GLASS = { x: 863, y: 382, width: 176, height: 156 };
